// Compile-check stub: only the signatures the app uses, no behaviour.
package android.os;
public final class Bundle {
    public void putString(String key, String value) {}
}
