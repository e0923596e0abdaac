// Puts the static state the app's classes and the SDK stand-ins keep across activities back to how a new
// process starts, before each test (Robolectric reloads no class between the tests of one SDK).
package org.glitterworkshop.game;

import com.google.android.gms.ads.MobileAds;
import com.google.android.gms.ads.RequestConfiguration;
import java.lang.reflect.Field;
import java.lang.reflect.Modifier;

final class TestState {
    private TestState() {}

    static void reset() {
        for (Class<?> c : new Class<?>[] {AppActivity.class, GameAds.class}) clearStatics(c);
        MobileAds.setRequestConfiguration(new RequestConfiguration.Builder().build());
        SdkCalls.clear();
        NativeSide.clear();
    }

    private static void clearStatics(Class<?> c) {
        for (Field f : c.getDeclaredFields()) {
            int m = f.getModifiers();
            if (!Modifier.isStatic(m) || Modifier.isFinal(m) || f.getName().startsWith("__robo")) continue;
            f.setAccessible(true);
            try {
                Class<?> t = f.getType();
                if (t == boolean.class) f.setBoolean(null, false);
                else if (t == int.class) f.setInt(null, 0);
                else if (!t.isPrimitive()) f.set(null, null);
            } catch (IllegalAccessException e) {
                throw new AssertionError(e);
            }
        }
    }
}
