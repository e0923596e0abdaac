// Compile-check stub: only the signatures the app uses, no behaviour.
package android.view;
public final class WindowInsets {
    public DisplayCutout getDisplayCutout() { return null; }
    public RoundedCorner getRoundedCorner(int position) { return null; }
    public static final class Type {
        public static int systemBars() { return 0; }
    }
}
