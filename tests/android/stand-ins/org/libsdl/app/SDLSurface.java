// Stand-in for SDL 2.32's surface (org.libsdl.app.SDLSurface), from the same checkout as its activity:
// the focused view that takes the keys and hands them to the native side, as SDL's does.
package org.libsdl.app;

import android.content.Context;
import android.view.KeyEvent;
import android.view.SurfaceView;
import android.view.View;

public class SDLSurface extends SurfaceView implements View.OnKeyListener {
    // Registers itself as its own key listener while it is being built, as SDL's does.
    @SuppressWarnings("this-escape")
    public SDLSurface(Context context) {
        super(context);
        setFocusable(true);
        setFocusableInTouchMode(true);
        requestFocus();
        setOnKeyListener(this);
    }

    @Override
    public boolean onKey(View v, int keyCode, KeyEvent event) {
        return SDLActivity.handleKeyEvent(v, keyCode, event, null);
    }
}
