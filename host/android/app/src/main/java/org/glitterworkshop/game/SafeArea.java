// The safe area of a window: how far cutouts and rounded corners reach in from each edge, and how high
// above the bottom edge the banner keeps, in pixels.
package org.glitterworkshop.game;

import android.os.Build;
import android.view.DisplayCutout;
import android.view.RoundedCorner;
import android.view.WindowInsets;

final class SafeArea {
    private SafeArea() {}

    // {left, top, right, bottom}
    static int[] of(WindowInsets insets) {
        int[] safe = new int[4];
        if (Build.VERSION.SDK_INT >= 28) {
            DisplayCutout cutout = insets.getDisplayCutout();
            if (cutout != null) {
                safe[0] = cutout.getSafeInsetLeft();
                safe[1] = cutout.getSafeInsetTop();
                safe[2] = cutout.getSafeInsetRight();
                safe[3] = cutout.getSafeInsetBottom();
            }
        }
        if (Build.VERSION.SDK_INT >= 31) {
            // A button near a corner keeps clear of the corner's curve: how deep the curve cuts in along
            // the corner's diagonal, as an inset from the top or the bottom.
            safe[1] = Math.max(safe[1], cornerRadius(insets, RoundedCorner.POSITION_TOP_LEFT));
            safe[1] = Math.max(safe[1], cornerRadius(insets, RoundedCorner.POSITION_TOP_RIGHT));
            safe[3] = Math.max(safe[3], cornerRadius(insets, RoundedCorner.POSITION_BOTTOM_LEFT));
            safe[3] = Math.max(safe[3], cornerRadius(insets, RoundedCorner.POSITION_BOTTOM_RIGHT));
        }
        return safe;
    }

    // Above the navigation bar, shown or not (a swipe brings it over the game for a moment), and above the
    // bottom's cutouts and rounded corners.
    @SuppressWarnings("deprecation")
    static int bannerLift(WindowInsets insets) {
        int navigationBar = Build.VERSION.SDK_INT >= 30
                ? insets.getInsetsIgnoringVisibility(WindowInsets.Type.navigationBars()).bottom
                : insets.getStableInsetBottom();
        return Math.max(navigationBar, of(insets)[3]);
    }

    private static int cornerRadius(WindowInsets insets, int position) {
        if (Build.VERSION.SDK_INT < 31) return 0;
        RoundedCorner corner = insets.getRoundedCorner(position);
        if (corner == null) return 0;
        return (int) Math.ceil(corner.getRadius() * (1 - Math.sqrt(0.5)));
    }
}
