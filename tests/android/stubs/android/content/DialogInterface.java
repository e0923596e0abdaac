// Compile-check stub: only the signatures the app uses, no behaviour.
package android.content;
public interface DialogInterface {
    void dismiss();
    interface OnClickListener { void onClick(DialogInterface dialog, int which); }
}
