// The exit question: one dialog however often the game asks, its texts from the app's resources; Yes
// closes the game, No goes back to it.
package org.glitterworkshop.game;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;
import static org.robolectric.Shadows.shadowOf;

import android.app.AlertDialog;
import android.content.DialogInterface;
import android.os.Looper;
import org.junit.After;
import org.junit.Before;
import org.junit.Test;
import org.junit.runner.RunWith;
import org.robolectric.Robolectric;
import org.robolectric.RobolectricTestRunner;
import org.robolectric.android.controller.ActivityController;
import org.robolectric.annotation.Config;
import org.robolectric.shadows.ShadowAlertDialog;
import org.robolectric.shadows.ShadowDialog;

@RunWith(RobolectricTestRunner.class)
@Config(sdk = {23, 36})
public class ExitDialogTest {
    private ActivityController<AppStrings.Activity> controller;
    private AppActivity activity;

    @Before
    public void start() {
        TestState.reset();
        controller = Robolectric.buildActivity(AppStrings.Activity.class).setup();
        activity = controller.get();
    }

    @After
    public void stop() {
        controller.pause().stop().destroy();
    }

    private AlertDialog ask(int times) {
        for (int i = 0; i < times; i++) AppActivity.AlertDialougeBox(0);
        shadowOf(Looper.getMainLooper()).idle();
        assertEquals(1, ShadowDialog.getShownDialogs().size());
        return (AlertDialog) ShadowDialog.getShownDialogs().get(0);
    }

    @Test
    public void oneDialogWithTheResourcesTextsHoweverOftenAsked() {
        AlertDialog dialog = ask(3);
        assertTrue(dialog.isShowing());
        ShadowAlertDialog shadow = shadowOf(dialog);
        assertEquals(AppStrings.byName().get("app_name"), shadow.getTitle().toString());
        assertEquals(AppStrings.byName().get("exit_question"), shadow.getMessage().toString());
        assertEquals(AppStrings.byName().get("exit_yes"), dialog.getButton(DialogInterface.BUTTON_POSITIVE).getText().toString());
        assertEquals(AppStrings.byName().get("exit_no"), dialog.getButton(DialogInterface.BUTTON_NEGATIVE).getText().toString());
    }

    @Test
    public void yesClosesTheGame() {
        AlertDialog dialog = ask(1);
        dialog.getButton(DialogInterface.BUTTON_POSITIVE).performClick();
        shadowOf(Looper.getMainLooper()).idle();
        assertTrue(activity.isFinishing());
    }

    @Test
    public void noGoesBackToTheGameAndTheNextAskShowsAgain() {
        AlertDialog dialog = ask(1);
        dialog.getButton(DialogInterface.BUTTON_NEGATIVE).performClick();
        shadowOf(Looper.getMainLooper()).idle();
        assertFalse(dialog.isShowing());
        assertFalse(activity.isFinishing());
        ShadowDialog.reset();
        assertTrue(ask(1).isShowing());
    }

    @Test
    public void theStandInIdsAreTheResourcesStrings() {
        AppStrings.checkIdsMatchResources();
    }
}
