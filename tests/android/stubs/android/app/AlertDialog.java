// Compile-check stub: only the signatures the app uses, no behaviour.
package android.app;
public class AlertDialog extends Dialog {
    public static class Builder {
        public Builder(android.content.Context context) {}
        public Builder setTitle(int titleId) { return this; }
        public Builder setMessage(int messageId) { return this; }
        public Builder setPositiveButton(int textId, android.content.DialogInterface.OnClickListener listener) { return this; }
        public Builder setNegativeButton(int textId, android.content.DialogInterface.OnClickListener listener) { return this; }
        public Builder setCancelable(boolean cancelable) { return this; }
        public AlertDialog create() { return null; }
    }
}
