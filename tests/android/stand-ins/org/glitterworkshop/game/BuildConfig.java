// Compile-check stub: only the signatures the app uses, no behaviour.
package org.glitterworkshop.game;
public final class BuildConfig {
    public static final String STORE_PAGE_URL = "";
    public static final String ADMOB_BANNER_ID = "";
    public static final String ADMOB_INTERSTITIAL_ID = "";
    public static final String ADMOB_REWARDED_ID = "";
    public static final String UNITY_GAME_ID = "";
    public static final boolean UNITY_TEST_MODE = true;
}
