// Stand-in for the resource ids the Android build generates from res/ (aapt), which needs the Android SDK
// this build does not have: one id for each string of res/values/strings.xml (a test checks the names
// match), in the app package's id range.
package org.glitterworkshop.game;

public final class R {
    private R() {}

    public static final class string {
        private string() {}

        public static final int app_name = 0x7f0d0001;
        public static final int exit_question = 0x7f0d0002;
        public static final int exit_yes = 0x7f0d0003;
        public static final int exit_no = 0x7f0d0004;
        public static final int share_title = 0x7f0d0005;
        public static final int share_text = 0x7f0d0006;
    }
}
