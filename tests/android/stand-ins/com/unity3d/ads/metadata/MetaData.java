// Stand-in for the Unity Ads SDK (unity-ads 4.16.1), which the package registry this build reaches does
// not serve: the signatures the app uses, as in the SDK's reference, and no behaviour (tests shadow what
// they watch).
package com.unity3d.ads.metadata;
public class MetaData {
    public MetaData(android.content.Context context) {}
    public boolean set(String key, Object value) { return true; }
    public void commit() {}
}
