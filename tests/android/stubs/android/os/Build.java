// Compile-check stub: only the signatures the app uses, no behaviour.
package android.os;
public class Build {
    public static class VERSION { public static final int SDK_INT = 0; }
}
