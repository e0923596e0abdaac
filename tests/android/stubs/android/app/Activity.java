// Compile-check stub: only the signatures the app uses, no behaviour.
package android.app;
public class Activity extends android.content.Context {
    protected void onCreate(android.os.Bundle savedInstanceState) {}
    protected void onDestroy() {}
    protected void onResume() {}
    public void onWindowFocusChanged(boolean hasFocus) {}
    public void onBackPressed() {}
    public android.view.Window getWindow() { return null; }
    public final void runOnUiThread(Runnable action) {}
    public boolean isFinishing() { return false; }
    public void finish() {}
    public void addContentView(android.view.View view, android.view.ViewGroup.LayoutParams params) {}
    public android.window.OnBackInvokedDispatcher getOnBackInvokedDispatcher() { return null; }
    public Object getSystemService(String name) { return null; }
}
