// The game's ad plugin on the Java side: the Google Mobile Ads SDK ("home" banner at the bottom,
// "gameover" interstitial, "rewarded" video) and the Unity Ads SDK ("video"). The game calls the static
// operations from its own thread; they answer from state kept here and do the SDK work on the UI
// thread (the Google SDK's start on a thread of its own, as its documentation asks). SDK callbacks go to
// the native side, which hands them to the game at its next frame.
// Every request is child-directed: the game's players are children. If an SDK is missing or fails,
// the plugin goes quiet and the game plays as it does without ads.
package org.glitterworkshop.game;

import android.app.Activity;
import android.os.Bundle;
import android.util.Log;
import android.view.Gravity;
import android.view.View;
import android.widget.FrameLayout;

import com.google.ads.mediation.admob.AdMobAdapter;
import com.google.android.gms.ads.AdError;
import com.google.android.gms.ads.AdListener;
import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.AdSize;
import com.google.android.gms.ads.AdView;
import com.google.android.gms.ads.FullScreenContentCallback;
import com.google.android.gms.ads.LoadAdError;
import com.google.android.gms.ads.MobileAds;
import com.google.android.gms.ads.RequestConfiguration;
import com.google.android.gms.ads.interstitial.InterstitialAd;
import com.google.android.gms.ads.interstitial.InterstitialAdLoadCallback;
import com.google.android.gms.ads.rewarded.RewardedAd;
import com.google.android.gms.ads.rewarded.RewardedAdLoadCallback;
import com.unity3d.ads.IUnityAdsInitializationListener;
import com.unity3d.ads.IUnityAdsLoadListener;
import com.unity3d.ads.IUnityAdsShowListener;
import com.unity3d.ads.UnityAds;
import com.unity3d.ads.UnityAdsLoadOptions;
import com.unity3d.ads.UnityAdsShowOptions;
import com.unity3d.ads.metadata.MetaData;

public final class GameAds {
    private static final String TAG = "GlitterWorkshop";

    // Callback kinds, as the native side numbers them.
    private static final int RECEIVED = 0, FAILED_TO_LOAD = 1, WILL_PRESENT = 2, WILL_DISMISS = 3, DISMISSED = 4,
            REWARD = 5;
    private static final int UNITY_READY = 0, UNITY_START = 1, UNITY_FINISH = 2, UNITY_ERROR = 3;

    private static volatile Activity activity;
    private static volatile boolean broken;
    private static volatile boolean admobPersonalised;

    private static AdView banner;
    private static FrameLayout bannerFrame;
    private static volatile boolean bannerLoaded;
    private static volatile boolean bannerLoading;
    private static volatile int bannerHeight;
    private static volatile int bannerLift;
    // Shown by the game; a banner out of sight is paused so that it does not refresh unseen.
    private static boolean bannerShown;
    private static volatile InterstitialAd interstitial;
    private static volatile boolean interstitialLoading;
    private static volatile RewardedAd rewarded;
    private static volatile boolean rewardedLoading;
    private static volatile boolean unityReady;

    private GameAds() {}

    // Bound by the game's library when it loads (JNI_OnLoad).
    static native void nativeAdMobEvent(int kind, String placement, String detail, double amount);
    static native void nativeUnityAdsEvent(int kind, String placement, String detail, boolean completed);

    static void attach(Activity a) {
        activity = a;
    }

    static void detach(Activity a) {
        if (activity != a) return;
        activity = null;
        if (banner != null) banner.destroy();
        banner = null;
        bannerFrame = null;
        bannerLoaded = false;
        bannerLoading = false;
        bannerShown = false;
    }

    // The activity's own pause and return (on the UI thread): the banner rests while the game is away.
    static void pause(Activity a) {
        if (activity != a) return;
        guarded(() -> {
            if (banner != null) banner.pause();
        });
    }

    static void resume(Activity a) {
        if (activity != a) return;
        guarded(() -> {
            if (banner != null && bannerShown) banner.resume();
        });
    }

    // How high above the screen's bottom edge the banner sits, in pixels (on the UI thread, each layout).
    static void liftBanner(int pixels) {
        bannerLift = pixels;
        if (bannerFrame == null) return;
        FrameLayout.LayoutParams params = (FrameLayout.LayoutParams) bannerFrame.getLayoutParams();
        if (params == null || params.bottomMargin == pixels) return;
        params.bottomMargin = pixels;
        bannerFrame.setLayoutParams(params);
    }

    // --- AdMob ---

    public static void admobInit(boolean childDirected, String maxRating, boolean personalised) {
        admobPersonalised = personalised;
        onUi(a -> {
            RequestConfiguration config = MobileAds.getRequestConfiguration().toBuilder()
                    .setTagForChildDirectedTreatment(childDirected
                            ? RequestConfiguration.TAG_FOR_CHILD_DIRECTED_TREATMENT_TRUE
                            : RequestConfiguration.TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED)
                    .setTagForUnderAgeOfConsent(childDirected
                            ? RequestConfiguration.TAG_FOR_UNDER_AGE_OF_CONSENT_TRUE
                            : RequestConfiguration.TAG_FOR_UNDER_AGE_OF_CONSENT_UNSPECIFIED)
                    .setMaxAdContentRating(ratingOf(maxRating))
                    .build();
            MobileAds.setRequestConfiguration(config);
            new Thread(() -> guarded(() -> MobileAds.initialize(a, status -> {})), "ads-start").start();
        });
    }

    public static void admobCache(String placement) {
        onUi(a -> {
            switch (placement) {
                case "home": loadBanner(a); break;
                case "gameover": loadInterstitial(a); break;
                case "rewarded": loadRewarded(a); break;
                default: break;
            }
        });
    }

    public static boolean admobIsAvailable(String placement) {
        if (broken) return false;
        switch (placement) {
            case "home": return bannerLoaded;
            case "gameover": return interstitial != null;
            case "rewarded": return rewarded != null;
            default: return false;
        }
    }

    public static void admobShow(String placement) {
        onUi(a -> {
            switch (placement) {
                case "home":
                    if (bannerFrame != null && bannerLoaded && !bannerShown) {
                        bannerShown = true;
                        bannerFrame.setVisibility(View.VISIBLE);
                        banner.resume();
                    }
                    break;
                case "gameover": showInterstitial(a); break;
                case "rewarded": showRewarded(a); break;
                default: break;
            }
        });
    }

    public static void admobHide(String placement) {
        onUi(a -> {
            if (placement.equals("home") && bannerFrame != null && bannerShown) {
                bannerShown = false;
                bannerFrame.setVisibility(View.INVISIBLE);
                banner.pause();
            }
        });
    }

    // The strip the banner takes at the bottom once one is loaded, lift included, in pixels; "" asks for
    // the current banner.
    public static int admobBannerHeight(String placement) {
        if (broken || !bannerLoaded) return 0;
        return placement.isEmpty() || placement.equals("home") ? bannerHeight + bannerLift : 0;
    }

    private static String ratingOf(String rating) {
        switch (rating) {
            case "PG": return RequestConfiguration.MAX_AD_CONTENT_RATING_PG;
            case "T": return RequestConfiguration.MAX_AD_CONTENT_RATING_T;
            case "MA": return RequestConfiguration.MAX_AD_CONTENT_RATING_MA;
            default: return RequestConfiguration.MAX_AD_CONTENT_RATING_G;
        }
    }

    private static AdRequest request() {
        AdRequest.Builder builder = new AdRequest.Builder();
        if (!admobPersonalised) {
            Bundle extras = new Bundle();
            extras.putString("npa", "1");
            builder.addNetworkExtrasBundle(AdMobAdapter.class, extras);
        }
        return builder.build();
    }

    private static void loadBanner(Activity a) {
        if (bannerLoaded || bannerLoading) {
            if (bannerLoaded) admob(RECEIVED, "home", null, 0);
            return;
        }
        if (banner == null) {
            banner = new AdView(a);
            banner.setAdUnitId(BuildConfig.ADMOB_BANNER_ID);
            banner.setAdSize(AdSize.BANNER);
            banner.setAdListener(new AdListener() {
                @Override
                public void onAdLoaded() {
                    bannerLoading = false;
                    bannerHeight = AdSize.BANNER.getHeightInPixels(a);
                    bannerLoaded = true;
                    if (!bannerShown) banner.pause();
                    admob(RECEIVED, "home", null, 0);
                }

                @Override
                public void onAdFailedToLoad(LoadAdError error) {
                    bannerLoading = false;
                    admob(FAILED_TO_LOAD, "home", error.getMessage(), 0);
                }
            });
            bannerFrame = new FrameLayout(a);
            bannerFrame.addView(banner, new FrameLayout.LayoutParams(FrameLayout.LayoutParams.WRAP_CONTENT,
                    FrameLayout.LayoutParams.WRAP_CONTENT, Gravity.CENTER_HORIZONTAL));
            // Loaded out of sight; the game shows it when it is ready for the squeeze.
            bannerFrame.setVisibility(View.INVISIBLE);
            FrameLayout.LayoutParams place = new FrameLayout.LayoutParams(FrameLayout.LayoutParams.MATCH_PARENT,
                    FrameLayout.LayoutParams.WRAP_CONTENT, Gravity.BOTTOM | Gravity.CENTER_HORIZONTAL);
            place.bottomMargin = bannerLift;
            a.addContentView(bannerFrame, place);
        }
        bannerLoading = true;
        banner.loadAd(request());
    }

    private static void loadInterstitial(Activity a) {
        if (interstitial != null || interstitialLoading) return;
        interstitialLoading = true;
        InterstitialAd.load(a, BuildConfig.ADMOB_INTERSTITIAL_ID, request(), new InterstitialAdLoadCallback() {
            @Override
            public void onAdLoaded(InterstitialAd ad) {
                interstitialLoading = false;
                interstitial = ad;
                admob(RECEIVED, "gameover", null, 0);
            }

            @Override
            public void onAdFailedToLoad(LoadAdError error) {
                interstitialLoading = false;
                admob(FAILED_TO_LOAD, "gameover", error.getMessage(), 0);
            }
        });
    }

    private static void showInterstitial(Activity a) {
        InterstitialAd ad = interstitial;
        if (ad == null) return;
        interstitial = null;
        ad.setFullScreenContentCallback(fullScreen("gameover"));
        ad.show(a);
    }

    private static void loadRewarded(Activity a) {
        if (rewarded != null || rewardedLoading) return;
        rewardedLoading = true;
        RewardedAd.load(a, BuildConfig.ADMOB_REWARDED_ID, request(), new RewardedAdLoadCallback() {
            @Override
            public void onAdLoaded(RewardedAd ad) {
                rewardedLoading = false;
                rewarded = ad;
                admob(RECEIVED, "rewarded", null, 0);
            }

            @Override
            public void onAdFailedToLoad(LoadAdError error) {
                rewardedLoading = false;
                admob(FAILED_TO_LOAD, "rewarded", error.getMessage(), 0);
            }
        });
    }

    private static void showRewarded(Activity a) {
        RewardedAd ad = rewarded;
        if (ad == null) return;
        rewarded = null;
        ad.setFullScreenContentCallback(fullScreen("rewarded"));
        ad.show(a, reward -> admob(REWARD, "rewarded", reward.getType(), reward.getAmount()));
    }

    private static FullScreenContentCallback fullScreen(String placement) {
        return new FullScreenContentCallback() {
            @Override
            public void onAdShowedFullScreenContent() {
                admob(WILL_PRESENT, placement, null, 0);
            }

            @Override
            public void onAdDismissedFullScreenContent() {
                admob(WILL_DISMISS, placement, null, 0);
                admob(DISMISSED, placement, null, 0);
                reloadInterstitial(placement);
            }

            // An ad that never showed did not close either: the interval is not restarted for it.
            @Override
            public void onAdFailedToShowFullScreenContent(AdError error) {
                admob(FAILED_TO_LOAD, placement, error.getMessage(), 0);
                reloadInterstitial(placement);
            }
        };
    }

    // An interstitial is loaded again once it has been used, so the next way back from a level has one;
    // the game itself reloads only the rewarded video.
    private static void reloadInterstitial(String placement) {
        if (placement.equals("gameover")) onUi(GameAds::loadInterstitial);
    }

    // --- Unity Ads ---

    // The child-directed metadata goes to the SDK before it starts.
    public static void unityInit(boolean childDirected, String maxRating, boolean personalised) {
        if (BuildConfig.UNITY_GAME_ID.isEmpty()) return;
        onUi(a -> {
            MetaData privacy = new MetaData(a);
            privacy.set("privacy.useroveragelimit", !childDirected);
            privacy.commit();
            MetaData user = new MetaData(a);
            user.set("user.nonbehavioral", !personalised);
            user.commit();
            MetaData gdpr = new MetaData(a);
            gdpr.set("gdpr.consent", personalised);
            gdpr.commit();
            MetaData ccpa = new MetaData(a);
            ccpa.set("privacy.consent", personalised);
            ccpa.commit();
            UnityAds.initialize(a, BuildConfig.UNITY_GAME_ID, BuildConfig.UNITY_TEST_MODE,
                    new IUnityAdsInitializationListener() {
                        @Override
                        public void onInitializationComplete() {
                            loadUnity("video");
                        }

                        @Override
                        public void onInitializationFailed(UnityAds.UnityAdsInitializationError error, String message) {
                            unity(UNITY_ERROR, null, message, false);
                        }
                    });
        });
    }

    public static boolean unityIsReady(String placement) {
        return !broken && placement.equals("video") && unityReady;
    }

    public static void unityShow(String placement) {
        onUi(a -> {
            if (!unityReady) return;
            unityReady = false;
            UnityAds.show(a, placement, new UnityAdsShowOptions(), new IUnityAdsShowListener() {
                @Override
                public void onUnityAdsShowFailure(String id, UnityAds.UnityAdsShowError error, String message) {
                    unity(UNITY_ERROR, id, message, false);
                    loadUnity(id);
                }

                @Override
                public void onUnityAdsShowStart(String id) {
                    unity(UNITY_START, id, null, false);
                }

                @Override
                public void onUnityAdsShowClick(String id) {
                }

                @Override
                public void onUnityAdsShowComplete(String id, UnityAds.UnityAdsShowCompletionState state) {
                    unity(UNITY_FINISH, id, null, state == UnityAds.UnityAdsShowCompletionState.COMPLETED);
                    loadUnity(id);
                }
            });
        });
    }

    private static void loadUnity(String placement) {
        UnityAds.load(placement, new UnityAdsLoadOptions(), new IUnityAdsLoadListener() {
            @Override
            public void onUnityAdsAdLoaded(String id) {
                unityReady = true;
                unity(UNITY_READY, id, null, false);
            }

            @Override
            public void onUnityAdsFailedToLoad(String id, UnityAds.UnityAdsLoadError error, String message) {
                unity(UNITY_ERROR, id, message, false);
            }
        });
    }

    // --- The plugin's own ads module: nothing beyond the two SDKs ---

    public static void initAds() {
    }

    // --- Plumbing ---

    private interface UiWork {
        void run(Activity a);
    }

    // Runs work on the UI thread while an activity is attached.
    private static void onUi(UiWork work) {
        Activity a = activity;
        if (broken || a == null) return;
        a.runOnUiThread(() -> {
            if (a.isFinishing()) return;
            guarded(() -> work.run(a));
        });
    }

    // An SDK that throws (left out of the build, or broken) switches the plugin off for good.
    private static void guarded(Runnable sdkWork) {
        if (broken) return;
        try {
            sdkWork.run();
        } catch (Throwable t) {
            broken = true;
            Log.w(TAG, "ads switched off", t);
        }
    }

    private static void admob(int kind, String placement, String detail, double amount) {
        try {
            nativeAdMobEvent(kind, placement, detail, amount);
        } catch (UnsatisfiedLinkError noLibrary) {
            broken = true;
        }
    }

    private static void unity(int kind, String placement, String detail, boolean completed) {
        try {
            nativeUnityAdsEvent(kind, placement, detail, completed);
        } catch (UnsatisfiedLinkError noLibrary) {
            broken = true;
        }
    }
}
