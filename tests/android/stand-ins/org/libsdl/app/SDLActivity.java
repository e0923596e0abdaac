// Compile-check stub: only the signatures the app uses, no behaviour.
package org.libsdl.app;
public class SDLActivity extends android.app.Activity {
    protected String[] getLibraries() { return null; }
    public static native void onNativeKeyDown(int keycode);
    public static native void onNativeKeyUp(int keycode);
}
