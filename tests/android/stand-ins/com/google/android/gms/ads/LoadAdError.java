// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads;
public final class LoadAdError extends AdError {}
