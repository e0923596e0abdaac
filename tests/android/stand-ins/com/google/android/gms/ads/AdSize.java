// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads;
public final class AdSize {
    public static final AdSize BANNER = new AdSize();
    public int getHeightInPixels(android.content.Context context) { return 0; }
}
