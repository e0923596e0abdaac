// Compile-check stub: only the signatures the app uses, no behaviour.
package android.view;
public final class RoundedCorner {
    public static final int POSITION_TOP_LEFT = 0;
    public static final int POSITION_TOP_RIGHT = 1;
    public static final int POSITION_BOTTOM_RIGHT = 2;
    public static final int POSITION_BOTTOM_LEFT = 3;
    public int getRadius() { return 0; }
}
