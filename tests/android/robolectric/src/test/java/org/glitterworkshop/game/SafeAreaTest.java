// The safe area: how far display cutouts and, from Android 12 on, the screen's rounded corners reach
// in, in pixels, reaches the game on every layout pass; nothing without them.
package org.glitterworkshop.game;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.robolectric.Shadows.shadowOf;

import android.graphics.Insets;
import android.graphics.Rect;
import android.os.Looper;
import android.view.DisplayCutout;
import android.view.RoundedCorner;
import android.view.View;
import android.view.WindowInsets;
import java.util.Arrays;
import java.util.List;
import org.junit.After;
import org.junit.Before;
import org.junit.Test;
import org.junit.runner.RunWith;
import org.robolectric.Robolectric;
import org.robolectric.RobolectricTestRunner;
import org.robolectric.android.controller.ActivityController;
import org.robolectric.annotation.Config;

@RunWith(RobolectricTestRunner.class)
public class SafeAreaTest {
    private ActivityController<AppActivity> controller;
    private View decor;

    @Before
    public void start() {
        TestState.reset();
        controller = Robolectric.buildActivity(AppActivity.class).setup();
        decor = controller.get().getWindow().getDecorView();
        NativeSide.clear();
    }

    @After
    public void stop() {
        controller.pause().stop().destroy();
    }

    // A window's insets: a cutout's safe insets (left, top, right, bottom) and the corners' radii
    // (top left, top right, bottom right, bottom left; 0 for a square corner).
    static WindowInsets insets(int[] cutout, int[] radii) {
        WindowInsets.Builder b = new WindowInsets.Builder();
        if (cutout != null) {
            Rect bounds = new Rect(400, 0, 680, cutout[1]);
            b.setDisplayCutout(new DisplayCutout(Insets.of(cutout[0], cutout[1], cutout[2], cutout[3]), null,
                    bounds, null, null));
        }
        int[] positions = {RoundedCorner.POSITION_TOP_LEFT, RoundedCorner.POSITION_TOP_RIGHT,
                RoundedCorner.POSITION_BOTTOM_RIGHT, RoundedCorner.POSITION_BOTTOM_LEFT};
        // Every corner is set, square ones too: a new builder's corners are one object the framework
        // shares between builders, so a corner left unset would be a previous one's.
        for (int i = 0; i < 4; i++) {
            b.setRoundedCorner(positions[i], new RoundedCorner(positions[i], radii[i], radii[i], radii[i]));
        }
        return b.build();
    }

    // Android 9's insets (no builder yet, no rounded corners): a cutout's safe insets and the stable
    // insets (the system bars' place, shown or not), through the constructor that version has.
    @SuppressWarnings("deprecation")
    static WindowInsets android9Insets(Rect cutout, Rect stable) {
        try {
            return WindowInsets.class
                    .getConstructor(Rect.class, Rect.class, Rect.class, boolean.class, boolean.class, DisplayCutout.class)
                    .newInstance(new Rect(), null, stable, false, false,
                            new DisplayCutout(cutout, Arrays.asList(new Rect(400, 0, 680, cutout.top))));
        } catch (ReflectiveOperationException e) {
            throw new AssertionError(e);
        }
    }

    @Test
    @Config(sdk = 28)
    public void onAndroid9CutoutsAloneReachTheGame() {
        decor.dispatchApplyWindowInsets(android9Insets(new Rect(0, 80, 0, 0), new Rect()));
        decor.dispatchApplyWindowInsets(android9Insets(new Rect(0, 136, 0, 48), new Rect(0, 0, 0, 126)));
        assertEquals(Arrays.asList("safe area 0 80 0 0", "safe area 0 136 0 48"), NativeSide.lines("safe area"));
    }

    // A corner of radius r keeps a button clear by r(1 - 1/sqrt 2), rounded up: 40 -> 12, 100 -> 30, 150 -> 44.
    @Test
    @Config(sdk = {31, 36})
    public void cutoutsAndRoundedCornersReachTheGameInPixelsOnEveryLayout() {
        Object[][] cases = {
            {new int[] {0, 80, 0, 0}, new int[] {40, 40, 100, 100}, "safe area 0 80 0 30"},
            {null, new int[] {0, 0, 0, 0}, "safe area 0 0 0 0"},
            {new int[] {24, 0, 0, 0}, new int[] {150, 150, 150, 150}, "safe area 24 44 0 44"},
            {new int[] {0, 136, 0, 48}, new int[] {0, 0, 0, 0}, "safe area 0 136 0 48"},
        };
        for (Object[] c : cases) decor.dispatchApplyWindowInsets(insets((int[]) c[0], (int[]) c[1]));
        List<String> expected = Arrays.asList((String) cases[0][2], (String) cases[1][2], (String) cases[2][2],
                (String) cases[3][2]);
        assertEquals(expected, NativeSide.lines("safe area"));
    }

    // Android 6 knows neither cutouts nor rounded corners: the layout passes bring zeros.
    @Test
    @Config(sdk = 23)
    public void withoutCutoutsTheSafeAreaIsZero() {
        decor.requestApplyInsets();
        shadowOf(Looper.getMainLooper()).idle();
        List<String> lines = NativeSide.lines("safe area");
        assertFalse(lines.isEmpty());
        assertEquals("safe area 0 0 0 0", lines.get(lines.size() - 1));
    }
}
