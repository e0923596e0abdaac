// Stand-in for the Unity Ads SDK (unity-ads 4.16.1), which the package registry this build reaches does
// not serve: the signatures the app uses, as in the SDK's reference, and no behaviour (tests shadow what
// they watch).
package com.unity3d.ads;

public class UnityAdsShowOptions {
    public UnityAdsShowOptions() {}
}
