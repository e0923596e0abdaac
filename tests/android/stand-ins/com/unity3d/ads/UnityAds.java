// Compile-check stub: only the signatures the app uses, no behaviour.
package com.unity3d.ads;
public final class UnityAds {
    public enum UnityAdsInitializationError { INTERNAL_ERROR }
    public enum UnityAdsLoadError { INTERNAL_ERROR }
    public enum UnityAdsShowError { INTERNAL_ERROR }
    public enum UnityAdsShowCompletionState { SKIPPED, COMPLETED }
    public static void initialize(android.content.Context context, String gameId, boolean testMode, IUnityAdsInitializationListener listener) {}
    public static void load(String placementId, IUnityAdsLoadListener listener) {}
    public static void show(android.app.Activity activity, String placementId, IUnityAdsShowListener listener) {}
}
