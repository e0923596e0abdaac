// The ad wrapper: child-directed before either SDK starts, the Google SDK started off the UI thread, a
// throwing SDK switching ads off for good, and a banner that rests while unseen and keeps clear of the
// navigation bar and the rounded corners.
package org.glitterworkshop.game;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNotEquals;
import static org.junit.Assert.assertNotNull;
import static org.junit.Assert.assertTrue;
import static org.robolectric.Shadows.shadowOf;

import android.graphics.Insets;
import android.graphics.Rect;
import android.os.Looper;
import android.view.View;
import android.view.ViewGroup;
import android.view.WindowInsets;
import android.widget.FrameLayout;
import com.google.android.gms.ads.AdView;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.TimeUnit;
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
public class AdsWrapperTest {
    private ActivityController<AppActivity> controller;

    @Before
    public void start() {
        TestState.reset();
        controller = Robolectric.buildActivity(AppActivity.class).setup();
    }

    @After
    public void stop() {
        controller.pause().stop().destroy();
    }

    private static void idle() {
        shadowOf(Looper.getMainLooper()).idle();
    }

    private static void awaitGoogleStart() throws InterruptedException {
        assertTrue("the Google SDK was not started", SdkCalls.googleStarted.await(10, TimeUnit.SECONDS));
        SdkCalls.googleStartThread.join(10000);
    }

    private AdView banner() {
        return find((ViewGroup) controller.get().findViewById(android.R.id.content));
    }

    private static AdView find(ViewGroup group) {
        for (int i = 0; i < group.getChildCount(); i++) {
            View child = group.getChildAt(i);
            if (child instanceof AdView) return (AdView) child;
            if (child instanceof ViewGroup) {
                AdView inside = find((ViewGroup) child);
                if (inside != null) return inside;
            }
        }
        return null;
    }

    // A banner asked for, loaded, and shown by the game.
    private AdView shownBanner() {
        GameAds.admobCache("home");
        idle();
        SdkCalls.bannerListener.onAdLoaded();
        GameAds.admobShow("home");
        idle();
        return banner();
    }

    @Test
    public void theChildDirectedConfigurationIsSetBeforeTheSdkStartsOffTheUiThread() throws InterruptedException {
        GameAds.admobInit(true, "G", false);
        idle();
        awaitGoogleStart();
        assertEquals(Arrays.asList("google configuration child-directed 1 under-age 1 rating G", "google initialize"),
                SdkCalls.lines("google"));
        assertNotEquals(Looper.getMainLooper().getThread(), SdkCalls.googleStartThread);
    }

    @Test
    public void requestsAreNonPersonalisedUnlessTheGameSaysOtherwise() {
        GameAds.admobInit(true, "G", false);
        GameAds.admobCache("home");
        idle();
        assertEquals(Collections.singletonList("banner load npa 1"), SdkCalls.lines("banner load"));
        TestState.reset();
        controller.pause().stop().destroy();
        controller = Robolectric.buildActivity(AppActivity.class).setup();
        GameAds.admobInit(true, "G", true);
        GameAds.admobCache("home");
        idle();
        assertEquals(Collections.singletonList("banner load npa null"), SdkCalls.lines("banner load"));
    }

    @Test
    public void unitysPrivacyMetadataIsCommittedBeforeItStarts() {
        GameAds.unityInit(true, "G", false);
        idle();
        List<String> unity = SdkCalls.lines("unity");
        assertTrue(unity.toString(), unity.contains("unity set privacy.useroveragelimit false"));
        assertTrue(unity.toString(), unity.contains("unity set user.nonbehavioral true"));
        // The SDK starts last, after every value set has been committed.
        int start = unity.indexOf("unity initialize " + BuildConfig.UNITY_GAME_ID + " test true");
        assertEquals(unity.toString(), unity.size() - 1, start);
        assertEquals(unity.toString(), "unity commit", unity.get(start - 1));
        for (int i = 0; i < start; i++) {
            if (unity.get(i).startsWith("unity set")) assertEquals(unity.toString(), "unity commit", unity.get(i + 1));
        }
    }

    @Test
    public void aThrowingSdkSwitchesTheWrapperOffForGood() {
        SdkCalls.googleThrows = true;
        GameAds.admobCache("home");
        idle();
        SdkCalls.googleThrows = false;
        SdkCalls.clear();
        GameAds.admobInit(true, "G", false);
        GameAds.admobCache("home");
        GameAds.admobCache("gameover");
        GameAds.unityInit(true, "G", false);
        idle();
        assertEquals(Collections.emptyList(), SdkCalls.lines(""));
        assertFalse(GameAds.admobIsAvailable("home"));
        assertEquals(0, GameAds.admobBannerHeight(""));
        assertFalse(GameAds.unityIsReady("video"));
    }

    @Test
    public void theBannerRestsWhileItIsHiddenOrTheGameIsAway() {
        GameAds.admobInit(true, "G", false);
        GameAds.admobCache("home");
        idle();
        SdkCalls.bannerListener.onAdLoaded();
        assertEquals(View.INVISIBLE, ((View) banner().getParent()).getVisibility());
        GameAds.admobShow("home");
        idle();
        assertEquals(View.VISIBLE, ((View) banner().getParent()).getVisibility());
        controller.pause();
        controller.resume();
        GameAds.admobHide("home");
        idle();
        controller.pause();
        controller.resume();
        assertEquals(Arrays.asList(
                        "banner pause", // loaded out of sight
                        "banner resume", // shown
                        "banner pause", "banner resume", // the game away and back
                        "banner pause", // hidden
                        "banner pause"), // away again, and not resumed on the return while hidden
                pausesAndResumes());
    }

    private static List<String> pausesAndResumes() {
        List<String> out = SdkCalls.lines("banner ");
        out.removeIf(l -> !(l.equals("banner pause") || l.equals("banner resume")));
        return out;
    }

    // Before Android 11 the navigation bar's place is in the stable insets; a bottom cutout reaching
    // higher lifts the banner further.
    @Test
    @Config(sdk = 28)
    public void onAndroid9TheBannerSitsAboveTheNavigationBarAndBottomCutouts() {
        AdView banner = shownBanner();
        View decor = controller.get().getWindow().getDecorView();
        int bannerPixels = Math.round(50 * controller.get().getResources().getDisplayMetrics().density);
        int[][] cases = {
            // navigation bar, bottom cutout, lift
            {126, 0, 126},
            {126, 150, 150},
            {0, 0, 0},
        };
        for (int[] c : cases) {
            decor.dispatchApplyWindowInsets(
                    SafeAreaTest.android9Insets(new Rect(0, 0, 0, c[1]), new Rect(0, 0, 0, c[0])));
            FrameLayout.LayoutParams place = (FrameLayout.LayoutParams) ((View) banner.getParent()).getLayoutParams();
            assertEquals(c[2], place.bottomMargin);
            assertEquals(bannerPixels + c[2], GameAds.admobBannerHeight(""));
        }
    }

    // The navigation bar counts shown or not: a swipe brings it over the game; a rounded corner that
    // reaches higher lifts the banner further. The game's squeeze takes the lift with the banner.
    @Test
    @Config(sdk = {31, 36})
    public void theBannerSitsAboveTheNavigationBarAndTheRoundedCorners() {
        AdView banner = shownBanner();
        assertNotNull(banner);
        View decor = controller.get().getWindow().getDecorView();
        int bannerPixels = Math.round(50 * controller.get().getResources().getDisplayMetrics().density);
        int[][] cases = {
            // navigation bar, bottom corner radius, lift
            {126, 100, 126},
            {126, 600, 176},
            {0, 0, 0},
        };
        for (int[] c : cases) {
            WindowInsets insets = new WindowInsets.Builder(SafeAreaTest.insets(null, new int[] {0, 0, c[1], c[1]}))
                    .setInsetsIgnoringVisibility(WindowInsets.Type.navigationBars(), Insets.of(0, 0, 0, c[0]))
                    .build();
            decor.dispatchApplyWindowInsets(insets);
            FrameLayout.LayoutParams place = (FrameLayout.LayoutParams) ((View) banner.getParent()).getLayoutParams();
            assertEquals(c[2], place.bottomMargin);
            assertEquals(bannerPixels + c[2], GameAds.admobBannerHeight(""));
        }
    }
}
