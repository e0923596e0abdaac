// Audio focus: asked for on every return to the game, in the form the Android version has; its loss
// (another app's sound) and its gain reach the game, which pauses and resumes its music.
package org.glitterworkshop.game;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNotNull;
import static org.junit.Assert.assertNull;
import static org.robolectric.Shadows.shadowOf;

import android.content.Context;
import android.media.AudioAttributes;
import android.media.AudioManager;
import android.os.Build;
import java.util.Arrays;
import java.util.Collections;
import org.junit.After;
import org.junit.Before;
import org.junit.Test;
import org.junit.runner.RunWith;
import org.robolectric.Robolectric;
import org.robolectric.RobolectricTestRunner;
import org.robolectric.android.controller.ActivityController;
import org.robolectric.annotation.Config;
import org.robolectric.shadows.ShadowAudioManager;

@RunWith(RobolectricTestRunner.class)
@Config(sdk = {23, 28, 36})
public class AudioFocusTest {
    private ActivityController<AppActivity> controller;
    private ShadowAudioManager audio;

    @Before
    public void start() {
        TestState.reset();
        controller = Robolectric.buildActivity(AppActivity.class).setup();
        audio = shadowOf((AudioManager) controller.get().getSystemService(Context.AUDIO_SERVICE));
    }

    @After
    public void stop() {
        controller.pause().stop().destroy();
    }

    @Test
    public void theRequestTakesTheFormOfTheApiLevel() {
        ShadowAudioManager.AudioFocusRequest request = audio.getLastAudioFocusRequest();
        assertNotNull(request);
        if (Build.VERSION.SDK_INT >= 26) {
            assertNotNull(request.audioFocusRequest);
            assertEquals(AudioManager.AUDIOFOCUS_GAIN, request.audioFocusRequest.getFocusGain());
            assertEquals(AudioAttributes.USAGE_GAME, request.audioFocusRequest.getAudioAttributes().getUsage());
        } else {
            assertNull(request.audioFocusRequest);
            assertEquals(AudioManager.STREAM_MUSIC, request.streamType);
            assertEquals(AudioManager.AUDIOFOCUS_GAIN, request.durationHint);
        }
        assertEquals(Collections.singletonList("audio focus true"), NativeSide.lines("audio focus"));
    }

    @Test
    public void lossAndGainReachTheGame() {
        AudioManager.OnAudioFocusChangeListener listener = audio.getLastAudioFocusRequest().listener;
        NativeSide.clear();
        for (int change : new int[] {AudioManager.AUDIOFOCUS_LOSS_TRANSIENT, AudioManager.AUDIOFOCUS_GAIN,
                AudioManager.AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK, AudioManager.AUDIOFOCUS_LOSS}) {
            listener.onAudioFocusChange(change);
        }
        assertEquals(Arrays.asList("audio focus false", "audio focus true", "audio focus false", "audio focus false"),
                NativeSide.lines("audio focus"));
    }

    // Asked again on the return; a refusal is not taken for the focus.
    @Test
    public void aRefusedRequestIsNotTheFocus() {
        audio.setNextFocusRequestResponse(AudioManager.AUDIOFOCUS_REQUEST_FAILED);
        NativeSide.clear();
        controller.pause().resume();
        assertNotNull(audio.getLastAudioFocusRequest());
        assertEquals(Collections.emptyList(), NativeSide.lines("audio focus"));
    }
}
