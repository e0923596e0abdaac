// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads;
public class AdRequest {
    public static class Builder {
        public Builder addNetworkExtrasBundle(Class<? extends com.google.android.gms.ads.mediation.MediationExtrasReceiver> adapterClass, android.os.Bundle networkExtras) { return this; }
        public AdRequest build() { return null; }
    }
}
