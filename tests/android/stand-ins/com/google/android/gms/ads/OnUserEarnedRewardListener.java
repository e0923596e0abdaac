// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads;
public interface OnUserEarnedRewardListener { void onUserEarnedReward(com.google.android.gms.ads.rewarded.RewardItem reward); }
