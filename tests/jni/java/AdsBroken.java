// An ad wrapper whose SDK is missing at run time: every operation throws as the class loader would.
public class AdsBroken {
    public static void admobInit(boolean childDirected, String maxRating, boolean personalised) {
        throw new NoClassDefFoundError("com/google/android/gms/ads/MobileAds");
    }
    public static void admobCache(String placement) { throw new NoClassDefFoundError("AdRequest"); }
    public static boolean admobIsAvailable(String placement) { throw new NoClassDefFoundError("AdView"); }
    public static void admobShow(String placement) { throw new NoClassDefFoundError("AdView"); }
    public static void admobHide(String placement) { throw new NoClassDefFoundError("AdView"); }
    public static int admobBannerHeight(String placement) { throw new NoClassDefFoundError("AdSize"); }
    public static void unityInit(boolean childDirected, String maxRating, boolean personalised) {
        throw new NoClassDefFoundError("com/unity3d/ads/UnityAds");
    }
    public static boolean unityIsReady(String placement) { throw new NoClassDefFoundError("UnityAds"); }
    public static void unityShow(String placement) { throw new NoClassDefFoundError("UnityAds"); }
    public static void initAds() { throw new NoClassDefFoundError("MobileAds"); }
}
