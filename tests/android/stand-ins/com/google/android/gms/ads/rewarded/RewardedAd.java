// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads.rewarded;
public abstract class RewardedAd {
    public static void load(android.content.Context context, String adUnitId, com.google.android.gms.ads.AdRequest request, RewardedAdLoadCallback callback) {}
    public abstract void setFullScreenContentCallback(com.google.android.gms.ads.FullScreenContentCallback callback);
    public abstract void show(android.app.Activity activity, com.google.android.gms.ads.OnUserEarnedRewardListener listener);
}
