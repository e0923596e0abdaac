// The game's single point of contact with the ad plugin: start-up, the banner, the interstitial on the
// way back from a level, silence while a full-screen ad is up, and when the last interstitial closed.
#pragma once
#include <memory>
#include <string>

#include "bridge/AdPlugin.h"

class AdNetwork : public AdMobListener, public UnityAdsListener {
public:
    static AdNetwork* getInstance();

    // The plugin to talk to (the Android host's, or a test's). Without one, plugin start-up makes the
    // simulated plugin unless the host chose no ads; a new plugin has no banner request outstanding.
    void setPlugin(std::unique_ptr<AdPlugin> plugin);
    AdPlugin* plugin() const { return plugin_.get(); }

    // Initialises the plugin's AdMob part, its Unity Ads part and its ads module.
    void StartPlugin();
    // Listens to both services, preloads "gameover", "home" and "rewarded", then asks for the banner.
    void LoadAds();
    // Shows the "home" banner if it is loaded, else asks for it and shows it when it arrives.
    void showAdMobBannerAd();
    // Shows the "gameover" interstitial if it is loaded; otherwise nothing.
    void showAdMobFullAd();
    // The splash screen's ad preparation hook: nothing to prepare in this build.
    void AndroidAllAdLoad() {}

    bool bannerPending() const { return bannerPending_; }

    // AdMob callbacks.
    void onAdReceived(const std::string& placement) override;
    void onAdFailedToLoad(const std::string& placement, const std::string& error) override;
    void onAdWillPresent(const std::string& placement) override;
    void onAdWillDismiss(const std::string& placement) override;
    void onAdDismissed(const std::string& placement) override;
    void onReward(const std::string& placement, const std::string& currency, double amount) override;
    // Unity Ads callbacks.
    void onUnityAdsStart(const std::string& placement) override;
    void onUnityAdsFinish(const std::string& placement, bool completed) override;

private:
    // An interstitial has closed: the interval counts from now.
    void RecordInterstitialClosed();

    std::unique_ptr<AdPlugin> plugin_;
    bool bannerPending_ = false;
};
