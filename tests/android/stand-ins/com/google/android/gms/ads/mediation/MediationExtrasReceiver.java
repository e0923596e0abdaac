// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads.mediation;
public interface MediationExtrasReceiver {}
