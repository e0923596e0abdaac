// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads;
public class AdError { public String getMessage() { return null; } }
