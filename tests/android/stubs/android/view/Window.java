// Compile-check stub: only the signatures the app uses, no behaviour.
package android.view;
public abstract class Window {
    public void addFlags(int flags) {}
    public void setDecorFitsSystemWindows(boolean decorFitsSystemWindows) {}
    public final WindowManager.LayoutParams getAttributes() { return null; }
    public void setAttributes(WindowManager.LayoutParams a) {}
    public abstract View getDecorView();
}
