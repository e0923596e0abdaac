// Compile-check stub: only the signatures the app uses, no behaviour.
package android.net;
@Deprecated public class NetworkInfo {
    @Deprecated public boolean isConnected() { return false; }
}
