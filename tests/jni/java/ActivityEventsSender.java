// An activity's native callbacks, sent from a thread of its own as the UI thread would.
public class ActivityEventsSender {
    static native void nativeSafeAreaChanged(int left, int top, int right, int bottom);
    static native void nativeAudioFocusChanged(boolean held);

    // Two layout passes (the second wins), a focus loss, then insets from a confused pass.
    public static void layoutTwiceAndLoseFocus() throws InterruptedException {
        Thread ui = new Thread(() -> {
            nativeSafeAreaChanged(0, 0, 0, 0);
            nativeSafeAreaChanged(12, 136, 20, 48);
            nativeAudioFocusChanged(false);
        }, "ui");
        ui.start();
        ui.join();
    }

    public static void negativeInsets() {
        nativeSafeAreaChanged(-5, 30, -1, 0);
    }

    public static void regainFocus() {
        nativeAudioFocusChanged(true);
    }
}
