// Stand-in for the Unity Ads SDK (unity-ads 4.16.1), which the package registry this build reaches does
// not serve: the signatures the app uses, as in the SDK's reference, and no behaviour (tests shadow what
// they watch).
package com.unity3d.ads;
public interface IUnityAdsShowListener {
    void onUnityAdsShowFailure(String placementId, UnityAds.UnityAdsShowError error, String message);
    void onUnityAdsShowStart(String placementId);
    void onUnityAdsShowClick(String placementId);
    void onUnityAdsShowComplete(String placementId, UnityAds.UnityAdsShowCompletionState state);
}
