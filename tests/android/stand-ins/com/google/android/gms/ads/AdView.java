// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads;
public final class AdView extends BaseAdView {
    public AdView(android.content.Context context) { super(context); }
}
