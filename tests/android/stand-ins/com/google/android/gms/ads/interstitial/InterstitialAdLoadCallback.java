// Stand-in for the Google Mobile Ads SDK (play-services-ads 24.4.0), which Google publishes only on its
// own repository, out of reach of this build: the signatures the app uses, as in the SDK's reference,
// and no behaviour (tests shadow what they watch).
package com.google.android.gms.ads.interstitial;
public abstract class InterstitialAdLoadCallback extends com.google.android.gms.ads.AdLoadCallback<InterstitialAd> {}
