// What reaches the game's native side from the Java side, as one log of lines the tests read: the
// native methods of SDL's activity, of ours and of the ad wrapper are shadowed to write here.
package org.glitterworkshop.game;

import java.util.ArrayList;
import java.util.List;
import org.libsdl.app.SDLActivity;
import org.robolectric.annotation.Implementation;
import org.robolectric.annotation.Implements;
import org.robolectric.shadows.ShadowActivity;

public final class NativeSide {
    private static final List<String> log = new ArrayList<>();

    private NativeSide() {}

    public static synchronized void add(String line) {
        log.add(line);
    }

    public static synchronized List<String> lines() {
        return new ArrayList<>(log);
    }

    // The lines that start with prefix, in order.
    public static synchronized List<String> lines(String prefix) {
        List<String> out = new ArrayList<>();
        for (String line : log) {
            if (line.startsWith(prefix)) out.add(line);
        }
        return out;
    }

    public static synchronized void clear() {
        log.clear();
    }

    @Implements(SDLActivity.class)
    public static class SdlNatives extends ShadowActivity {
        @Implementation
        protected static void onNativeKeyDown(int keycode) {
            add("key down " + keycode);
        }

        @Implementation
        protected static void onNativeKeyUp(int keycode) {
            add("key up " + keycode);
        }

        @Implementation
        protected static boolean nativeGetHintBoolean(String name, boolean defaultValue) {
            return defaultValue;
        }
    }

    @Implements(AppActivity.class)
    public static class ActivityNatives extends SdlNatives {
        @Implementation
        protected static void nativeSafeAreaChanged(int left, int top, int right, int bottom) {
            add("safe area " + left + " " + top + " " + right + " " + bottom);
        }

        @Implementation
        protected static void nativeAudioFocusChanged(boolean held) {
            add("audio focus " + held);
        }
    }

    @Implements(GameAds.class)
    public static class AdsNatives {
        @Implementation
        protected static void nativeAdMobEvent(int kind, String placement, String detail, double amount) {
            add("admob " + kind + " " + placement);
        }

        @Implementation
        protected static void nativeUnityAdsEvent(int kind, String placement, String detail, boolean completed) {
            add("unity " + kind + " " + placement);
        }
    }
}
