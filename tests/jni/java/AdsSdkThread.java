// An ad wrapper that behaves like the SDKs: loads finish on threads of their own and report back
// through the native callbacks; a shown interstitial reports opening and closing the same way.
import java.util.ArrayList;
import java.util.List;

public class AdsSdkThread {
    static volatile boolean bannerLoaded;
    static volatile boolean interstitialLoaded;
    static final List<Thread> running = new ArrayList<>();
    static final List<String> requested = new ArrayList<>();
    static final StringBuilder log = new StringBuilder();

    static native void nativeAdMobEvent(int kind, String placement, String detail, double amount);
    static native void nativeUnityAdsEvent(int kind, String placement, String detail, boolean completed);

    static synchronized void onSdkThread(Runnable work) {
        Thread t = new Thread(work, "ads-sdk");
        running.add(t);
        t.start();
    }

    static synchronized void note(String s) { log.append(s).append(';'); }

    public static void admobInit(boolean childDirected, String maxRating, boolean personalised) {}
    // Loads wait for finishLoads(), so a test decides when the network answers.
    public static synchronized void admobCache(String placement) {
        requested.add(placement);
    }

    public static synchronized void finishLoads() {
        for (String placement : requested) {
            onSdkThread(() -> {
                if (placement.equals("home")) bannerLoaded = true;
                if (placement.equals("gameover")) interstitialLoaded = true;
                nativeAdMobEvent(0, placement, null, 0);
            });
        }
        requested.clear();
    }
    public static boolean admobIsAvailable(String placement) {
        if (placement.equals("home")) return bannerLoaded;
        if (placement.equals("gameover")) return interstitialLoaded;
        return false;
    }
    public static void admobShow(String placement) {
        note("show " + placement);
        if (!placement.equals("gameover")) return;
        interstitialLoaded = false;
        onSdkThread(() -> {
            nativeAdMobEvent(2, placement, null, 0);
            nativeAdMobEvent(3, placement, null, 0);
            nativeAdMobEvent(4, placement, null, 0);
        });
    }
    public static void admobHide(String placement) { note("hide " + placement); }
    public static int admobBannerHeight(String placement) { return bannerLoaded ? 100 : 0; }
    public static void unityInit(boolean childDirected, String maxRating, boolean personalised) {}
    public static boolean unityIsReady(String placement) { return false; }
    public static void unityShow(String placement) {}
    public static void initAds() {}

    // Waits until every SDK thread started so far has reported.
    public static void awaitSdk() throws InterruptedException {
        List<Thread> threads;
        synchronized (AdsSdkThread.class) {
            threads = new ArrayList<>(running);
            running.clear();
        }
        for (Thread t : threads) t.join();
    }

    public static synchronized String takeLog() {
        String s = log.toString();
        log.setLength(0);
        return s;
    }
}
