// The game's one activity: SDL's activity with the game's library, full screen and portrait, drawing
// under display cutouts, Back forwarded to the game, and the three services the game calls by name.
package org.glitterworkshop.game;

import android.app.AlertDialog;
import android.content.Context;
import android.content.Intent;
import android.media.AudioAttributes;
import android.media.AudioFocusRequest;
import android.media.AudioManager;
import android.net.ConnectivityManager;
import android.net.Network;
import android.net.NetworkCapabilities;
import android.os.Build;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.View;
import android.view.Window;
import android.view.WindowInsets;
import android.view.WindowInsetsController;
import android.view.WindowManager;
import android.window.OnBackInvokedCallback;
import android.window.OnBackInvokedDispatcher;

import org.libsdl.app.SDLActivity;

public class AppActivity extends SDLActivity {
    private static volatile AppActivity current;
    private AlertDialog exitDialog;
    private OnBackInvokedCallback backCallback;
    private AudioManager.OnAudioFocusChangeListener focusListener;
    private AudioFocusRequest focusRequest;

    // Bound by the game's library when it loads (JNI_OnLoad).
    static native void nativeSafeAreaChanged(int left, int top, int right, int bottom);
    static native void nativeAudioFocusChanged(boolean held);

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
        drawEdgeToEdge();
        hideSystemBars();
        listenForInsets();
        registerBack();
        GameAds.attach(this);
    }

    @Override
    protected void onResume() {
        super.onResume();
        // Asked again on every return: another app may have kept the focus it took while we were away.
        requestAudioFocus();
        GameAds.resume(this);
    }

    @Override
    protected void onPause() {
        GameAds.pause(this);
        super.onPause();
    }

    @Override
    protected void onDestroy() {
        if (Build.VERSION.SDK_INT >= 33 && backCallback != null) {
            getOnBackInvokedDispatcher().unregisterOnBackInvokedCallback(backCallback);
        }
        abandonAudioFocus();
        if (exitDialog != null) exitDialog.dismiss();
        GameAds.detach(this);
        if (current == this) current = null;
        super.onDestroy();
    }

    @Override
    public void onWindowFocusChanged(boolean hasFocus) {
        super.onWindowFocusChanged(hasFocus);
        // A swipe shows the bars for a moment; they go again when the game has the focus back.
        if (hasFocus) hideSystemBars();
    }

    // From Android 13 on Back comes through the callback (registerBack); a Back key that still reaches the
    // view tree (a keyboard's, an injected one) would be a second Back, so it goes no further.
    @Override
    public boolean dispatchKeyEvent(KeyEvent event) {
        if (Build.VERSION.SDK_INT >= 33 && event.getKeyCode() == KeyEvent.KEYCODE_BACK) return true;
        return super.dispatchKeyEvent(event);
    }

    // Before Android 13 Back is a key: SDL's surface hands it to the game while it has the focus; when the
    // focus is elsewhere (the banner took it) the key ends here. Either way it is one Back for the game,
    // and the activity never closes on it.
    @Override
    @SuppressWarnings("deprecation")
    public void onBackPressed() {
        backToGame();
    }

    // --- Full screen, edge to edge ---

    // Android 15 lays out every app that targets it edge to edge; before, the window is asked to.
    @SuppressWarnings("deprecation")
    private void drawEdgeToEdge() {
        Window window = getWindow();
        if (Build.VERSION.SDK_INT < 30) {
            window.addFlags(WindowManager.LayoutParams.FLAG_FULLSCREEN);
        } else if (Build.VERSION.SDK_INT < 35) {
            window.setDecorFitsSystemWindows(false);
        }
        if (Build.VERSION.SDK_INT >= 28) {
            WindowManager.LayoutParams attrs = window.getAttributes();
            attrs.layoutInDisplayCutoutMode = Build.VERSION.SDK_INT >= 30
                    ? WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_ALWAYS
                    : WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
            window.setAttributes(attrs);
        }
    }

    @SuppressWarnings("deprecation")
    private void hideSystemBars() {
        View decor = getWindow().getDecorView();
        if (Build.VERSION.SDK_INT >= 30) {
            WindowInsetsController controller = decor.getWindowInsetsController();
            if (controller != null) {
                controller.hide(WindowInsets.Type.systemBars());
                controller.setSystemBarsBehavior(WindowInsetsController.BEHAVIOR_SHOW_TRANSIENT_BARS_BY_SWIPE);
            }
        } else {
            decor.setSystemUiVisibility(View.SYSTEM_UI_FLAG_IMMERSIVE_STICKY
                    | View.SYSTEM_UI_FLAG_FULLSCREEN
                    | View.SYSTEM_UI_FLAG_HIDE_NAVIGATION
                    | View.SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN
                    | View.SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION
                    | View.SYSTEM_UI_FLAG_LAYOUT_STABLE);
        }
    }

    // The parts of the screen a cutout or a rounded corner takes, in pixels, on every layout pass; the
    // banner keeps above the navigation bar and the rounded corners.
    private void listenForInsets() {
        getWindow().getDecorView().setOnApplyWindowInsetsListener((view, insets) -> {
            int[] safe = SafeArea.of(insets);
            GameAds.liftBanner(SafeArea.bannerLift(insets));
            try {
                nativeSafeAreaChanged(safe[0], safe[1], safe[2], safe[3]);
            } catch (UnsatisfiedLinkError noLibrary) {
                // SDL reports a library that failed to load itself.
            }
            return view.onApplyWindowInsets(insets);
        });
    }

    // --- Back ---

    // From Android 13 on, with predictive back, Back no longer arrives as a key: a callback takes it
    // and gives it to the game as the Back key, pressed and released.
    private void registerBack() {
        if (Build.VERSION.SDK_INT < 33) return;
        backCallback = new BackToGame();
        getOnBackInvokedDispatcher().registerOnBackInvokedCallback(
                OnBackInvokedDispatcher.PRIORITY_DEFAULT, backCallback);
    }

    // A class of its own, so that older systems, which lack the callback type, never load it.
    private static final class BackToGame implements OnBackInvokedCallback {
        @Override
        public void onBackInvoked() {
            backToGame();
        }
    }

    // The game sees Back as SDL delivers the key: pressed, then released.
    private static void backToGame() {
        try {
            SDLActivity.onNativeKeyDown(KeyEvent.KEYCODE_BACK);
            SDLActivity.onNativeKeyUp(KeyEvent.KEYCODE_BACK);
        } catch (UnsatisfiedLinkError noLibrary) {
            // SDL reports a library that failed to load itself.
        }
    }

    // --- Audio focus: another app's sound pauses the game's music until the focus comes back ---

    @SuppressWarnings("deprecation")
    private void requestAudioFocus() {
        AudioManager audio = (AudioManager) getSystemService(Context.AUDIO_SERVICE);
        if (audio == null) return;
        if (focusListener == null) {
            focusListener = change -> {
                if (change == AudioManager.AUDIOFOCUS_GAIN) {
                    tellAudioFocus(true);
                } else if (change == AudioManager.AUDIOFOCUS_LOSS
                        || change == AudioManager.AUDIOFOCUS_LOSS_TRANSIENT
                        || change == AudioManager.AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK) {
                    tellAudioFocus(false);
                }
            };
        }
        int result;
        if (Build.VERSION.SDK_INT >= 26) {
            if (focusRequest == null) {
                AudioAttributes attributes = new AudioAttributes.Builder()
                        .setUsage(AudioAttributes.USAGE_GAME)
                        .setContentType(AudioAttributes.CONTENT_TYPE_MUSIC)
                        .build();
                focusRequest = new AudioFocusRequest.Builder(AudioManager.AUDIOFOCUS_GAIN)
                        .setAudioAttributes(attributes)
                        .setOnAudioFocusChangeListener(focusListener)
                        .build();
            }
            result = audio.requestAudioFocus(focusRequest);
        } else {
            result = audio.requestAudioFocus(focusListener, AudioManager.STREAM_MUSIC, AudioManager.AUDIOFOCUS_GAIN);
        }
        if (result == AudioManager.AUDIOFOCUS_REQUEST_GRANTED) tellAudioFocus(true);
    }

    private static void tellAudioFocus(boolean held) {
        try {
            nativeAudioFocusChanged(held);
        } catch (UnsatisfiedLinkError noLibrary) {
            // Nothing plays without the library.
        }
    }

    @SuppressWarnings("deprecation")
    private void abandonAudioFocus() {
        AudioManager audio = (AudioManager) getSystemService(Context.AUDIO_SERVICE);
        if (audio == null) return;
        if (Build.VERSION.SDK_INT >= 26 && focusRequest != null) {
            audio.abandonAudioFocusRequest(focusRequest);
        } else if (focusListener != null) {
            audio.abandonAudioFocus(focusListener);
        }
    }

    // --- The services the game calls (static, by name and signature) ---

    // True only when the active network reaches the internet as the system has checked it (validated:
    // not a captive portal's sign-in page); false on any doubt, also without the permission to ask.
    public static boolean NetworkisConnected() {
        AppActivity activity = current;
        if (activity == null) return false;
        try {
            ConnectivityManager cm = (ConnectivityManager) activity.getSystemService(Context.CONNECTIVITY_SERVICE);
            if (cm == null) return false;
            Network network = cm.getActiveNetwork();
            if (network == null) return false;
            NetworkCapabilities caps = cm.getNetworkCapabilities(network);
            return caps != null && caps.hasCapability(NetworkCapabilities.NET_CAPABILITY_INTERNET)
                    && caps.hasCapability(NetworkCapabilities.NET_CAPABILITY_VALIDATED);
        } catch (Exception e) {
            return false;
        }
    }

    // The exit question: Yes closes the game, No goes back to it. A second call while it shows adds none.
    public static void AlertDialougeBox(int unused) {
        AppActivity activity = current;
        if (activity == null) return;
        activity.runOnUiThread(() -> {
            if (activity.isFinishing() || (activity.exitDialog != null && activity.exitDialog.isShowing())) return;
            activity.exitDialog = new AlertDialog.Builder(activity)
                    .setTitle(R.string.app_name)
                    .setMessage(R.string.exit_question)
                    .setPositiveButton(R.string.exit_yes, (dialog, which) -> activity.finish())
                    .setNegativeButton(R.string.exit_no, (dialog, which) -> dialog.dismiss())
                    .setCancelable(true)
                    .create();
            activity.exitDialog.show();
        });
    }

    // The system share sheet with the game's name and its store page.
    public static void callShare() {
        AppActivity activity = current;
        if (activity == null) return;
        activity.runOnUiThread(() -> {
            try {
                Intent send = new Intent(Intent.ACTION_SEND);
                send.setType("text/plain");
                send.putExtra(Intent.EXTRA_SUBJECT, activity.getString(R.string.app_name));
                send.putExtra(Intent.EXTRA_TEXT, activity.getString(R.string.share_text) + " " + BuildConfig.STORE_PAGE_URL);
                activity.startActivity(Intent.createChooser(send, activity.getString(R.string.share_title)));
            } catch (Exception e) {
                // No app takes plain text: nothing to share with.
            }
        });
    }
}
