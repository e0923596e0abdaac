// Stand-in for the Unity Ads SDK (unity-ads 4.16.1), which the package registry this build reaches does
// not serve: the signatures the app uses, as in the SDK's reference, and no behaviour (tests shadow what
// they watch).
package com.unity3d.ads;
public final class UnityAds {
    public enum UnityAdsInitializationError { INTERNAL_ERROR }
    public enum UnityAdsLoadError { INTERNAL_ERROR }
    public enum UnityAdsShowError { INTERNAL_ERROR }
    public enum UnityAdsShowCompletionState { SKIPPED, COMPLETED }
    public static void initialize(android.content.Context context, String gameId, boolean testMode, IUnityAdsInitializationListener listener) {}
    public static void load(String adUnitId, UnityAdsLoadOptions loadOptions, IUnityAdsLoadListener listener) {}
    public static void show(android.app.Activity activity, String adUnitId, UnityAdsShowOptions options, IUnityAdsShowListener showListener) {}
}
