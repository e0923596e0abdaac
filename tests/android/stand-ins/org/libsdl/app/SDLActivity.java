// Stand-in for SDL 2.32's activity (org.libsdl.app.SDLActivity), whose Java sources come only with an SDL
// checkout, which the Gradle build takes and this build has none of: the members the app uses, with the
// same signatures, and SDL's own handling of what the app's behaviour rests on — the surface that takes
// the keys and hands them to the native side, the keys it leaves to the system, and its Back default.
// It loads no library: the native methods are what the tests watch.
package org.libsdl.app;

import android.app.Activity;
import android.content.Context;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.View;
import android.view.ViewGroup;
import android.view.inputmethod.InputConnection;
import android.widget.RelativeLayout;

public class SDLActivity extends Activity {
    protected static SDLSurface mSurface;
    protected static ViewGroup mLayout;

    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    protected SDLSurface createSDLSurface(Context context) {
        return new SDLSurface(context);
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        mSurface = createSDLSurface(this);
        mLayout = new RelativeLayout(this);
        mLayout.addView(mSurface);
        setContentView(mLayout);
    }

    @Override
    protected void onDestroy() {
        mSurface = null;
        mLayout = null;
        super.onDestroy();
    }

    @Override
    @SuppressWarnings("deprecation")
    public void onBackPressed() {
        if (nativeGetHintBoolean("SDL_ANDROID_TRAP_BACK_BUTTON", false)) return;
        if (!isFinishing()) super.onBackPressed();
    }

    @Override
    public boolean dispatchKeyEvent(KeyEvent event) {
        int keyCode = event.getKeyCode();
        if (keyCode == KeyEvent.KEYCODE_VOLUME_DOWN || keyCode == KeyEvent.KEYCODE_VOLUME_UP
                || keyCode == KeyEvent.KEYCODE_CAMERA || keyCode == KeyEvent.KEYCODE_ZOOM_IN
                || keyCode == KeyEvent.KEYCODE_ZOOM_OUT) {
            return false;
        }
        return super.dispatchKeyEvent(event);
    }

    public static boolean handleKeyEvent(View v, int keyCode, KeyEvent event, InputConnection ic) {
        if (event.getAction() == KeyEvent.ACTION_DOWN) {
            onNativeKeyDown(keyCode);
            return true;
        } else if (event.getAction() == KeyEvent.ACTION_UP) {
            onNativeKeyUp(keyCode);
            return true;
        }
        return false;
    }

    public static native void onNativeKeyDown(int keycode);
    public static native void onNativeKeyUp(int keycode);
    public static native boolean nativeGetHintBoolean(String name, boolean default_value);
}
