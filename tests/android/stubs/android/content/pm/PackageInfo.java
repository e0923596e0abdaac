// Compile-check stub: only the signatures the app uses, no behaviour.
package android.content.pm;
public class PackageInfo {
    public String versionName;
    public long lastUpdateTime;
}
