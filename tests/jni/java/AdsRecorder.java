// An ad wrapper with every operation the native plugin calls; it logs the calls and answers like an
// SDK with a loaded 100-pixel "home" banner. fire() sends callbacks from a thread of its own, as the
// SDKs do.
public class AdsRecorder {
    static final StringBuilder log = new StringBuilder();

    static synchronized void note(String s) { log.append(s).append(';'); }

    public static void admobInit(boolean childDirected, String maxRating, boolean personalised) {
        note("admobInit " + childDirected + " " + maxRating + " " + personalised);
    }
    public static void admobCache(String placement) { note("admobCache " + placement); }
    public static boolean admobIsAvailable(String placement) { return placement.equals("home"); }
    public static void admobShow(String placement) { note("admobShow " + placement); }
    public static void admobHide(String placement) { note("admobHide " + placement); }
    public static int admobBannerHeight(String placement) { return placement.isEmpty() ? 100 : -1; }
    public static void unityInit(boolean childDirected, String maxRating, boolean personalised) {
        note("unityInit " + childDirected + " " + maxRating + " " + personalised);
    }
    public static boolean unityIsReady(String placement) { return placement.equals("video"); }
    public static void unityShow(String placement) { note("unityShow " + placement); }
    public static void initAds() { note("initAds"); }

    public static synchronized String takeLog() {
        String s = log.toString();
        log.setLength(0);
        return s;
    }

    static native void nativeAdMobEvent(int kind, String placement, String detail, double amount);
    static native void nativeUnityAdsEvent(int kind, String placement, String detail, boolean completed);

    // One SDK thread delivering, in order: banner received, interstitial shown and closed, a reward,
    // a Unity Ads video started and finished, then kinds the native side does not know.
    public static void fire() throws InterruptedException {
        Thread sdk = new Thread(() -> {
            nativeAdMobEvent(0, "home", null, 0);
            nativeAdMobEvent(2, "gameover", null, 0);
            nativeAdMobEvent(4, "gameover", null, 0);
            nativeAdMobEvent(5, "rewarded", "coins", 5.0);
            nativeAdMobEvent(1, "home", "No fill", 0);
            nativeUnityAdsEvent(1, "video", null, false);
            nativeUnityAdsEvent(2, "video", null, true);
            nativeUnityAdsEvent(3, null, "init failed", false);
            nativeAdMobEvent(99, "home", null, 0);
            nativeUnityAdsEvent(-1, "video", null, false);
        }, "sdk-callbacks");
        sdk.start();
        sdk.join();
    }
}
