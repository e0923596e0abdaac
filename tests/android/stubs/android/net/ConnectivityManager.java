// Compile-check stub: only the signatures the app uses, no behaviour.
package android.net;
public class ConnectivityManager {
    public Network getActiveNetwork() { return null; }
    public NetworkCapabilities getNetworkCapabilities(Network network) { return null; }
    @Deprecated public NetworkInfo getActiveNetworkInfo() { return null; }
}
