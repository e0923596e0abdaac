// The ad plugin the game talks to: its AdMob part, its Unity Ads part and its own ads module. The
// plugin delivers every callback on the engine's main thread.
#pragma once
#include <memory>
#include <string>

// This game is for children: every request is child-directed, rated G and not personalised.
struct AdRequestSettings {
    bool childDirected = true;
    std::string contentRating = "G";
    bool personalised = false;
};

// Placement names are those the game gives the plugin ("home", "gameover", "rewarded", "video").
class AdMobListener {
public:
    virtual ~AdMobListener() = default;
    virtual void onAdReceived(const std::string& placement) {}
    virtual void onAdFailedToLoad(const std::string& placement, const std::string& error) {}
    virtual void onAdWillPresent(const std::string& placement) {}
    virtual void onAdWillDismiss(const std::string& placement) {}
    virtual void onAdDismissed(const std::string& placement) {}
    virtual void onReward(const std::string& placement, const std::string& currency, double amount) {}
};

class UnityAdsListener {
public:
    virtual ~UnityAdsListener() = default;
    virtual void onUnityAdsReady(const std::string& placement) {}
    virtual void onUnityAdsStart(const std::string& placement) {}
    virtual void onUnityAdsFinish(const std::string& placement, bool completed) {}
    virtual void onUnityAdsError(const std::string& message) {}
};

class AdMobPlugin {
public:
    virtual ~AdMobPlugin() = default;
    virtual void init(const AdRequestSettings& settings = {}) = 0;
    virtual void setListener(AdMobListener* listener) = 0;
    virtual void cache(const std::string& placement) = 0;
    virtual bool isAvailable(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
    virtual void hide(const std::string& placement) = 0;
    // Height in pixels of the banner of that placement; an empty name means the current banner.
    virtual int getCurrBannerHeightInPixel(const std::string& placement) = 0;
};

class UnityAdsPlugin {
public:
    virtual ~UnityAdsPlugin() = default;
    virtual void init(const AdRequestSettings& settings = {}) = 0;
    virtual void setListener(UnityAdsListener* listener) = 0;
    virtual bool isReady(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
};

class AdPlugin {
public:
    virtual ~AdPlugin() = default;
    virtual AdMobPlugin& admob() = 0;
    virtual UnityAdsPlugin& unityAds() = 0;
    // The plugin's own ads module.
    virtual void initAds(const AdRequestSettings& settings = {}) = 0;
};
