// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads.interstitial;
public abstract class InterstitialAd {
    public static void load(android.content.Context context, String adUnitId, com.google.android.gms.ads.AdRequest request, InterstitialAdLoadCallback callback) {}
    public abstract void setFullScreenContentCallback(com.google.android.gms.ads.FullScreenContentCallback callback);
    public abstract void show(android.app.Activity activity);
}
