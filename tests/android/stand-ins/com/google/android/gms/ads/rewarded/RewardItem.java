// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads.rewarded;
public interface RewardItem { int getAmount(); String getType(); }
