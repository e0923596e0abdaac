// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads.rewarded;
public abstract class RewardedAdLoadCallback extends com.google.android.gms.ads.AdLoadCallback<RewardedAd> {}
