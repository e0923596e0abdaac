// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads;
public abstract class FullScreenContentCallback {
    public void onAdShowedFullScreenContent() {}
    public void onAdDismissedFullScreenContent() {}
    public void onAdFailedToShowFullScreenContent(AdError adError) {}
}
