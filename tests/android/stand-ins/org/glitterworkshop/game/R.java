// Compile-check stub: only the signatures the app uses, no behaviour.
package org.glitterworkshop.game;
public final class R {
    public static final class string {
        public static final int app_name = 1, exit_question = 2, exit_yes = 3, exit_no = 4, share_title = 5,
                share_text = 6;
    }
}
