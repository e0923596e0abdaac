// Stand-in for the Google Mobile Ads SDK (play-services-ads 24.4.0), which Google publishes only on its
// own repository, out of reach of this build: the signatures the app uses, as in the SDK's reference;
// like the SDK's, a size in density-independent pixels.
package com.google.android.gms.ads;

public final class AdSize {
    public static final AdSize BANNER = new AdSize(320, 50);

    private final int width;
    private final int height;

    public AdSize(int width, int height) {
        this.width = width;
        this.height = height;
    }

    public int getWidth() { return width; }
    public int getHeight() { return height; }
    public int getHeightInPixels(android.content.Context context) {
        return Math.round(height * context.getResources().getDisplayMetrics().density);
    }
}
