// Compile-check stub: only the signatures the app uses, no behaviour.
package android.window;
public interface OnBackInvokedCallback { void onBackInvoked(); }
