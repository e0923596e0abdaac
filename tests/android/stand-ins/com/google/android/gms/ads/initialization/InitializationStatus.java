// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads.initialization;
public interface InitializationStatus {}
