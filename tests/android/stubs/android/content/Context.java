// Compile-check stub: only the signatures the app uses, no behaviour.
package android.content;
public abstract class Context {
    public static final String AUDIO_SERVICE = "audio";
    public static final String CONNECTIVITY_SERVICE = "connectivity";
    public abstract Object getSystemService(String name);
    public final String getString(int resId) { return null; }
    public void startActivity(Intent intent) {}
}
