// What the app asks of the ad SDKs, as one log of lines the tests read, written by shadows of the SDK
// stand-ins' methods; an SDK can be made to throw, as a broken or missing one does.
package org.glitterworkshop.game;

import android.content.Context;
import com.google.ads.mediation.admob.AdMobAdapter;
import com.google.android.gms.ads.AdListener;
import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.BaseAdView;
import com.google.android.gms.ads.MobileAds;
import com.google.android.gms.ads.RequestConfiguration;
import com.google.android.gms.ads.initialization.OnInitializationCompleteListener;
import com.unity3d.ads.IUnityAdsInitializationListener;
import com.unity3d.ads.UnityAds;
import com.unity3d.ads.metadata.MetaData;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import org.robolectric.annotation.Implementation;
import org.robolectric.annotation.Implements;
import org.robolectric.shadows.ShadowViewGroup;

public final class SdkCalls {
    private static final List<String> log = new ArrayList<>();
    static volatile boolean googleThrows;
    static volatile AdListener bannerListener;
    static volatile CountDownLatch googleStarted = new CountDownLatch(1);
    static volatile Thread googleStartThread;

    private SdkCalls() {}

    static synchronized void add(String line) {
        log.add(line);
    }

    static synchronized List<String> lines(String prefix) {
        List<String> out = new ArrayList<>();
        for (String line : log) {
            if (line.startsWith(prefix)) out.add(line);
        }
        return out;
    }

    static synchronized void clear() {
        log.clear();
        googleThrows = false;
        bannerListener = null;
        googleStarted = new CountDownLatch(1);
        googleStartThread = null;
    }

    @Implements(MobileAds.class)
    public static class GoogleStart {
        @Implementation
        protected static void initialize(Context context, OnInitializationCompleteListener listener) {
            googleStartThread = Thread.currentThread();
            try {
                add("google initialize");
                if (googleThrows) throw new IllegalStateException("the SDK failed");
            } finally {
                googleStarted.countDown();
            }
        }

        @Implementation
        protected static void setRequestConfiguration(RequestConfiguration c) {
            add("google configuration child-directed " + c.getTagForChildDirectedTreatment() + " under-age "
                    + c.getTagForUnderAgeOfConsent() + " rating " + c.getMaxAdContentRating());
        }
    }

    @Implements(BaseAdView.class)
    public static class Banner extends ShadowViewGroup {
        @Implementation
        protected void setAdListener(AdListener listener) {
            bannerListener = listener;
        }

        @Implementation
        protected void loadAd(AdRequest request) {
            if (googleThrows) throw new IllegalStateException("the SDK failed");
            android.os.Bundle extras = request.getNetworkExtrasBundle(AdMobAdapter.class);
            add("banner load npa " + (extras == null ? null : extras.getString("npa")));
        }

        @Implementation
        protected void pause() {
            add("banner pause");
        }

        @Implementation
        protected void resume() {
            add("banner resume");
        }

        @Implementation
        protected void destroy() {
            add("banner destroy");
        }
    }

    @Implements(MetaData.class)
    public static class UnityMetaData {
        @Implementation
        protected boolean set(String key, Object value) {
            add("unity set " + key + " " + value);
            return true;
        }

        @Implementation
        protected void commit() {
            add("unity commit");
        }
    }

    @Implements(UnityAds.class)
    public static class UnityStart {
        @Implementation
        protected static void initialize(Context context, String gameId, boolean testMode,
                IUnityAdsInitializationListener listener) {
            add("unity initialize " + gameId + " test " + testMode);
        }
    }
}
