// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.ads.mediation.admob;
public final class AdMobAdapter implements com.google.android.gms.ads.mediation.MediationExtrasReceiver {}
