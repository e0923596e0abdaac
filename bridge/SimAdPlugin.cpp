// The simulated ad plugin: placements load after a delay (or fail), callbacks come from timers of the
// overlay node tree, so they run on the main thread in the director's frame like a real plugin's.
#include "bridge/SimAdPlugin.h"

#include <map>
#include <string>

#include "bridge/AdTestPanel.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/trace.h"

namespace {

std::string quote(const std::string& s) { return gw::jsonQuote(s); }
std::string args(const std::string& placement) { return "[" + quote(placement) + "]"; }
std::string settingsJson(const AdRequestSettings& s) {
    return std::string("[{\"childDirected\": ") + (s.childDirected ? "true" : "false") +
           ", \"contentRating\": " + quote(s.contentRating) +
           ", \"personalised\": " + (s.personalised ? "true" : "false") + "}]";
}

// Colours of the test pictures.
const gw::Color4F kBannerFill{0.10f, 0.45f, 0.85f, 1};
const gw::Color4F kFullScreenFill{0.15f, 0.15f, 0.25f, 0.96f};

class SimAdPluginImpl;

class SimAdMob : public AdMobPlugin {
public:
    explicit SimAdMob(SimAdPluginImpl& owner) : owner_(owner) {}
    void init(const AdRequestSettings& settings) override;
    void setListener(AdMobListener* listener) override;
    void cache(const std::string& placement) override;
    bool isAvailable(const std::string& placement) override;
    void show(const std::string& placement) override;
    void hide(const std::string& placement) override;
    int getCurrBannerHeightInPixel(const std::string& placement) override;

private:
    SimAdPluginImpl& owner_;
};

class SimUnityAds : public UnityAdsPlugin {
public:
    explicit SimUnityAds(SimAdPluginImpl& owner) : owner_(owner) {}
    void init(const AdRequestSettings& settings) override;
    void setListener(UnityAdsListener* listener) override;
    bool isReady(const std::string& placement) override;
    void show(const std::string& placement) override;

private:
    SimAdPluginImpl& owner_;
};

class SimAdPluginImpl : public AdPlugin {
public:
    explicit SimAdPluginImpl(const HostConfig& config) : config_(config), admob_(*this), unity_(*this) {
        root_ = gw::Node::create();
        root_->setName("AdOverlay");
    }
    ~SimAdPluginImpl() override {
        // Timers of the overlay call back into this object: they go with it.
        root_->unscheduleAllCallbacks();
        root_->removeAllChildren();
        root_->removeFromParent();
    }

    AdMobPlugin& admob() override { return admob_; }
    UnityAdsPlugin& unityAds() override { return unity_; }
    void initAds(const AdRequestSettings& settings) override {
        gw::traceCall("ads.init", settingsJson(settings));
        installOverlay();
    }

    // The overlay carries the timers, so it goes up with the first call that starts the plugin.
    void installOverlay() {
        gw::Node* overlay = gw::Director::instance().overlay();
        if (root_->parent() != overlay) overlay->addChild(root_);
    }

    enum class State { None, Loading, Loaded };

    // ---- AdMob ----
    AdMobListener* admobListener = nullptr;
    std::map<std::string, State> placements;
    bool bannerShown = false;

    void cache(const std::string& placement) {
        State& s = placements[placement];
        if (s != State::None) return;
        s = State::Loading;
        root_->scheduleOnce([this, placement] { loadFinished(placement); }, static_cast<float>(config_.bannerDelay),
                            "load " + placement);
    }

    void loadFinished(const std::string& placement) {
        if (config_.ads == "fail") {
            placements[placement] = State::None;
            gw::traceCall("admob.onAdFailedToLoad", "[" + quote(placement) + ", \"no fill (simulated)\"]");
            if (admobListener) admobListener->onAdFailedToLoad(placement, "no fill (simulated)");
            return;
        }
        placements[placement] = State::Loaded;
        gw::traceCall("admob.onAdReceived", args(placement));
        if (admobListener) admobListener->onAdReceived(placement);
    }

    bool loaded(const std::string& placement) {
        auto it = placements.find(placement);
        return it != placements.end() && it->second == State::Loaded;
    }

    void showBanner() {
        if (bannerShown) return;
        bannerShown = true;
        gw::Director& d = gw::Director::instance();
        // The banner sits on the window's bottom edge, bannerHeight pixels high, the window's width.
        gw::Size size{d.visibleSize().width, static_cast<float>(config_.bannerHeight) / d.scaleY()};
        auto banner = AdTestPanel::create(size, kBannerFill, {"TEST BANNER", "CHILD-DIRECTED G"});
        banner->setName("AdBanner");
        root_->addChild(banner, 0);
    }

    void hideBanner() {
        bannerShown = false;
        if (gw::Node* banner = root_->childByName("AdBanner")) root_->removeChild(banner);
    }

    // A full-screen ad: covers the screen and takes every touch until it closes, by a tap or by itself
    // after interstitialSeconds. The same on the desktop and headless, so that a recorded session
    // that met an ad replays to the same scene.
    void showFullScreen(const std::string& caption, std::function<void()> closed) {
        gw::Director& d = gw::Director::instance();
        auto ad = AdTestPanel::create(d.visibleSize(), kFullScreenFill, {"TEST", caption, "TAP TO CLOSE"});
        ad->setName("AdInterstitial");
        auto done = std::make_shared<bool>(false);
        auto close = [this, done, closed, node = ad.get()] {
            if (*done) return;
            *done = true;
            root_->unschedule("close");
            closed();
            root_->removeChild(node);
        };
        gw::TouchListener touch;
        touch.swallow = true;
        touch.onBegan = [](gw::Touch*) { return true; };
        touch.onEnded = [close](gw::Touch*) { close(); };
        d.dispatcher().addTouchListener(ad.get(), std::move(touch));
        root_->addChild(ad, 10);
        root_->scheduleOnce(close, static_cast<float>(config_.interstitialSeconds), "close");
    }

    void show(const std::string& placement) {
        if (!loaded(placement)) return;
        if (placement == "home") {
            showBanner();
            return;
        }
        placements[placement] = State::None;
        callback("admob.onAdWillPresent", placement, [&](AdMobListener* l) { l->onAdWillPresent(placement); });
        bool rewarded = placement == "rewarded";
        showFullScreen(rewarded ? "REWARDED VIDEO" : "INTERSTITIAL", [this, placement, rewarded] {
            if (rewarded) {
                gw::traceCall("admob.onReward", "[" + quote(placement) + ", \"coins\", 1]");
                if (admobListener) admobListener->onReward(placement, "coins", 1);
            }
            callback("admob.onAdWillDismiss", placement, [&](AdMobListener* l) { l->onAdWillDismiss(placement); });
            callback("admob.onAdDismissed", placement, [&](AdMobListener* l) { l->onAdDismissed(placement); });
            // Like the real plugin, an interstitial is loaded again once it has been seen.
            if (!rewarded) cache(placement);
        });
    }

    template <class F>
    void callback(const char* name, const std::string& placement, F&& deliver) {
        gw::traceCall(name, args(placement));
        if (admobListener) deliver(admobListener);
    }

    // ---- Unity Ads ----
    UnityAdsListener* unityListener = nullptr;
    bool unityStarted = false;

    bool unityReady() const { return unityStarted && config_.ads != "fail"; }

    void unityShow(const std::string& placement) {
        if (!unityReady()) return;
        gw::traceCall("unityads.onUnityAdsStart", args(placement));
        if (unityListener) unityListener->onUnityAdsStart(placement);
        showFullScreen("VIDEO", [this, placement] {
            gw::traceCall("unityads.onUnityAdsFinish", "[" + quote(placement) + ", true]");
            if (unityListener) unityListener->onUnityAdsFinish(placement, true);
        });
    }

    int bannerHeight() const { return bannerShown ? config_.bannerHeight : 0; }

private:
    HostConfig config_;
    SimAdMob admob_;
    SimUnityAds unity_;
    gw::Ptr<gw::Node> root_;
};

void SimAdMob::init(const AdRequestSettings& settings) {
    gw::traceCall("admob.init", settingsJson(settings));
    owner_.installOverlay();
}

void SimAdMob::setListener(AdMobListener* listener) {
    gw::traceCall("admob.setListener");
    owner_.admobListener = listener;
}

void SimAdMob::cache(const std::string& placement) {
    gw::traceCall("admob.cache", args(placement));
    owner_.cache(placement);
}

bool SimAdMob::isAvailable(const std::string& placement) {
    gw::traceCall("admob.isAvailable", args(placement));
    return owner_.loaded(placement);
}

void SimAdMob::show(const std::string& placement) {
    gw::traceCall("admob.show", args(placement));
    owner_.show(placement);
}

void SimAdMob::hide(const std::string& placement) {
    gw::traceCall("admob.hide", args(placement));
    if (placement == "home") owner_.hideBanner();
}

int SimAdMob::getCurrBannerHeightInPixel(const std::string& placement) {
    gw::traceCall("admob.getCurrBannerHeightInPixel", args(placement));
    return owner_.bannerHeight();
}

void SimUnityAds::init(const AdRequestSettings& settings) {
    gw::traceCall("unityads.init", settingsJson(settings));
    owner_.installOverlay();
    owner_.unityStarted = true;
}

void SimUnityAds::setListener(UnityAdsListener* listener) {
    gw::traceCall("unityads.setListener");
    owner_.unityListener = listener;
}

bool SimUnityAds::isReady(const std::string& placement) {
    gw::traceCall("unityads.isReady", args(placement));
    return owner_.unityReady();
}

void SimUnityAds::show(const std::string& placement) {
    gw::traceCall("unityads.show", args(placement));
    owner_.unityShow(placement);
}

}  // namespace

std::unique_ptr<AdPlugin> createSimAdPlugin(const HostConfig& config) {
    return std::make_unique<SimAdPluginImpl>(config);
}
