// Compile-check stub: only the signatures the app uses, no behaviour.
package android.net;
public final class NetworkCapabilities {
    public static final int NET_CAPABILITY_INTERNET = 12;
    public boolean hasCapability(int capability) { return false; }
}
