// Compile-check stub: only the signatures the app uses, no behaviour.
package com.unity3d.ads;
public interface IUnityAdsInitializationListener {
    void onInitializationComplete();
    void onInitializationFailed(UnityAds.UnityAdsInitializationError error, String message);
}
