// Stand-in for the build settings class the Android build generates from gradle.properties: the fields
// the app reads, with the defaults gradle.properties gives them, except for a Unity game id (the default
// has none, which leaves Unity Ads off), so that the tests see Unity Ads start.
package org.glitterworkshop.game;

public final class BuildConfig {
    private BuildConfig() {}

    public static final String STORE_PAGE_URL = "https://play.google.com/store/apps/details?id=com.glitterworkshop.makeup";
    public static final String ADMOB_BANNER_ID = "ca-app-pub-3940256099942544/6300978111";
    public static final String ADMOB_INTERSTITIAL_ID = "ca-app-pub-3940256099942544/1033173712";
    public static final String ADMOB_REWARDED_ID = "ca-app-pub-3940256099942544/5224354917";
    public static final String UNITY_GAME_ID = "1234567";
    public static final boolean UNITY_TEST_MODE = true;
}
