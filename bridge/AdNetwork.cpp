// Ad scheduling over the plugin. Every operation is a no-op without a plugin (the host chose no ads).
#include "bridge/AdNetwork.h"

#include "app/AdSchedule.h"
#include "app/Globals.h"
#include "app/HostConfig.h"
#include "bridge/NativeBridge.h"
#include "bridge/SimAdPlugin.h"

AdNetwork* AdNetwork::getInstance() {
    static AdNetwork network;
    return &network;
}

void AdNetwork::setPlugin(std::unique_ptr<AdPlugin> plugin) {
    plugin_ = std::move(plugin);
    bannerPending_ = false;
}

void AdNetwork::StartPlugin() {
    if (!plugin_ && hostConfig().ads != "none") plugin_ = createSimAdPlugin(hostConfig());
    if (!plugin_) return;
    AdRequestSettings children;
    plugin_->admob().init(children);
    plugin_->unityAds().init(children);
    plugin_->initAds(children);
}

void AdNetwork::LoadAds() {
    if (!plugin_) return;
    plugin_->admob().setListener(this);
    plugin_->unityAds().setListener(this);
    plugin_->admob().cache("gameover");
    plugin_->admob().cache("home");
    plugin_->admob().cache("rewarded");
    showAdMobBannerAd();
}

void AdNetwork::showAdMobBannerAd() {
    if (!plugin_) return;
    if (plugin_->admob().isAvailable("home")) {
        plugin_->admob().show("home");
        return;
    }
    bannerPending_ = true;
    plugin_->admob().cache("home");
}

void AdNetwork::showAdMobFullAd() {
    if (!plugin_) return;
    if (plugin_->admob().isAvailable("gameover")) plugin_->admob().show("gameover");
}

void AdNetwork::onAdReceived(const std::string& placement) {
    if (placement != "home" || !bannerPending_) return;
    plugin_->admob().show("home");
    bannerPending_ = false;
    float height = static_cast<float>(plugin_->admob().getCurrBannerHeightInPixel(""));
    NativeBridge::getInstance()->GameAdsScaleSet(1.0f - height / CurscreenSize.height, 1);
}

void AdNetwork::onAdFailedToLoad(const std::string& placement, const std::string& error) {
    if (placement == "home") bannerPending_ = false;
}

void AdNetwork::onAdWillPresent(const std::string& placement) {
    if (placement == "gameover") NativeBridge::getInstance()->SoundOff();
}

void AdNetwork::onAdWillDismiss(const std::string& placement) {
    if (placement == "rewarded") plugin_->admob().cache("rewarded");
}

void AdNetwork::onAdDismissed(const std::string& placement) {
    if (placement == "gameover") {
        RecordInterstitialClosed();
    } else if (placement == "rewarded") {
        if (!Reward_Success) plugin_->admob().cache("rewarded");
        Reward_Success = false;
    }
}

void AdNetwork::onReward(const std::string& placement, const std::string& currency, double amount) {
    Reward_Success = true;
    plugin_->admob().cache("rewarded");
}

void AdNetwork::onUnityAdsStart(const std::string& placement) { NativeBridge::getInstance()->SoundOff(); }

void AdNetwork::onUnityAdsFinish(const std::string& placement, bool completed) {
    if (placement == "video") RecordInterstitialClosed();
}

void AdNetwork::RecordInterstitialClosed() {
    adSchedule().Closed();
    NativeBridge::getInstance()->SoundOn();
}
