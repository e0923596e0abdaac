// Back: one press is one Back for the game on every Android version, and the activity never closes on it.
package org.glitterworkshop.game;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;
import static org.robolectric.Shadows.shadowOf;

import android.os.Build;
import android.os.Looper;
import android.view.KeyEvent;
import android.view.View;
import android.view.ViewGroup;
import android.window.WindowOnBackInvokedDispatcher;
import java.util.Arrays;
import java.util.List;
import org.junit.After;
import org.junit.Before;
import org.junit.Test;
import org.junit.runner.RunWith;
import org.robolectric.Robolectric;
import org.robolectric.RobolectricTestRunner;
import org.robolectric.RuntimeEnvironment;
import org.robolectric.android.controller.ActivityController;
import org.robolectric.annotation.Config;

@RunWith(RobolectricTestRunner.class)
public class BackTest {
    private static final List<String> ONE_BACK = Arrays.asList("key down 4", "key up 4");

    private ActivityController<AppActivity> controller;
    private AppActivity activity;

    @Before
    public void start() {
        TestState.reset();
        // As the app's manifest asks (android:enableOnBackInvokedCallback).
        if (Build.VERSION.SDK_INT >= 33) {
            RuntimeEnvironment.getApplication().getApplicationInfo().setEnableOnBackInvokedCallback(true);
        }
        controller = Robolectric.buildActivity(AppActivity.class).setup();
        activity = controller.get();
        NativeSide.clear();
    }

    @After
    public void stop() {
        controller.pause().stop().destroy();
    }

    private void pressBackKey() {
        activity.dispatchKeyEvent(new KeyEvent(KeyEvent.ACTION_DOWN, KeyEvent.KEYCODE_BACK));
        activity.dispatchKeyEvent(new KeyEvent(KeyEvent.ACTION_UP, KeyEvent.KEYCODE_BACK));
        shadowOf(Looper.getMainLooper()).idle();
    }

    // Another view takes the focus from SDL's surface, as the banner can.
    private void moveFocusOffTheSurface() {
        View other = new View(activity);
        other.setFocusable(true);
        other.setFocusableInTouchMode(true);
        ((ViewGroup) activity.findViewById(android.R.id.content)).addView(other);
        assertTrue(other.requestFocus());
    }

    @Test
    @Config(sdk = {23, 28, 31})
    public void beforeAndroid13TheKeyOnSdlsSurfaceIsOneBack() {
        assertTrue(activity.getWindow().getDecorView().findFocus() instanceof org.libsdl.app.SDLSurface);
        pressBackKey();
        assertEquals(ONE_BACK, NativeSide.lines("key"));
        assertFalse(activity.isFinishing());
    }

    @Test
    @Config(sdk = {23, 28, 31})
    public void beforeAndroid13TheKeyIsOneBackAlsoWhenTheFocusIsElsewhere() {
        moveFocusOffTheSurface();
        pressBackKey();
        assertEquals(ONE_BACK, NativeSide.lines("key"));
        assertFalse(activity.isFinishing());
    }

    // The system gives the press to the top callback; a Back key reaching the view tree as well (from a
    // keyboard, or injected) makes no second one, wherever the focus is.
    @Test
    @Config(sdk = {33, 35, 36})
    public void fromAndroid13OnAPressReachesTheGameOnceThroughTheCallback() {
        WindowOnBackInvokedDispatcher system =
                activity.getWindow().getDecorView().getViewRootImpl().getOnBackInvokedDispatcher();
        system.getTopCallback().onBackInvoked();
        shadowOf(Looper.getMainLooper()).idle();
        pressBackKey();
        moveFocusOffTheSurface();
        pressBackKey();
        assertEquals(ONE_BACK, NativeSide.lines("key"));
        assertFalse(activity.isFinishing());
    }

    // Other keys still reach SDL's surface on every version.
    @Test
    @Config(sdk = {28, 36})
    public void otherKeysStillReachTheGame() {
        activity.dispatchKeyEvent(new KeyEvent(KeyEvent.ACTION_DOWN, KeyEvent.KEYCODE_ENTER));
        assertEquals(Arrays.asList("key down 66"), NativeSide.lines("key"));
    }
}
