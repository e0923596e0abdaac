// Compile-check stub: only the signatures the app uses, no behaviour.
package android.app;
public class Dialog implements android.content.DialogInterface {
    public void show() {}
    public void dismiss() {}
    public boolean isShowing() { return false; }
}
