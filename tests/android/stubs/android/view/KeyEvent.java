// Compile-check stub: only the signatures the app uses, no behaviour.
package android.view;
public class KeyEvent {
    public static final int KEYCODE_BACK = 4;
}
