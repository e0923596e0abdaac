// Sharing: the system's share sheet (a chooser) with plain text naming the game and its store page.
package org.glitterworkshop.game;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;
import static org.robolectric.Shadows.shadowOf;

import android.content.Intent;
import android.os.Looper;
import org.junit.After;
import org.junit.Before;
import org.junit.Test;
import org.junit.runner.RunWith;
import org.robolectric.Robolectric;
import org.robolectric.RobolectricTestRunner;
import org.robolectric.android.controller.ActivityController;
import org.robolectric.annotation.Config;

@RunWith(RobolectricTestRunner.class)
@Config(sdk = {23, 36})
public class ShareTest {
    private ActivityController<AppStrings.Activity> controller;

    @Before
    public void start() {
        TestState.reset();
        controller = Robolectric.buildActivity(AppStrings.Activity.class).setup();
    }

    @After
    public void stop() {
        controller.pause().stop().destroy();
    }

    @Test
    @SuppressWarnings("deprecation")
    public void theShareSheetGetsTheGamesNameAndStoreLink() {
        AppActivity.callShare();
        shadowOf(Looper.getMainLooper()).idle();
        Intent chooser = shadowOf(controller.get()).getNextStartedActivity();
        assertEquals(Intent.ACTION_CHOOSER, chooser.getAction());
        assertEquals(AppStrings.byName().get("share_title"), String.valueOf(chooser.getCharSequenceExtra(Intent.EXTRA_TITLE)));
        Intent send = chooser.getParcelableExtra(Intent.EXTRA_INTENT);
        assertEquals(Intent.ACTION_SEND, send.getAction());
        assertEquals("text/plain", send.getType());
        String appName = AppStrings.byName().get("app_name");
        assertEquals(appName, send.getStringExtra(Intent.EXTRA_SUBJECT));
        String text = send.getStringExtra(Intent.EXTRA_TEXT);
        assertTrue(text, text.contains(appName));
        assertTrue(text, text.contains(BuildConfig.STORE_PAGE_URL));
    }
}
