// The interstitial interval: its set-up at launch, the loading screen's test and the close.
#include "app/AdSchedule.h"

#include "app/Clock.h"
#include "engine/preferences.h"

namespace {
// The interval when the store holds none (seconds).
constexpr int kDefaultSecondsAfterAd = 60;

gw::Preferences& prefs() { return gw::Preferences::instance(); }

// Each write goes to the disk at once (the launch holds its writes in one batch).
void Store(const char* key, int64_t value) {
    prefs().setInteger(key, static_cast<int>(value));
    prefs().flush();
}
}  // namespace

AdSchedule& adSchedule() {
    static AdSchedule schedule;
    return schedule;
}

void AdSchedule::Launch() {
    SECOND_AFTER_AD = prefs().getInteger("SECOND_AFTER_AD");
    if (SECOND_AFTER_AD < 1) {
        SECOND_AFTER_AD = kDefaultSecondsAfterAd;
        Store("SECOND_AFTER_AD", SECOND_AFTER_AD);
    }
    Store("AdCounter", CurrentTimeSeconds() - SECOND_AFTER_AD);
}

void AdSchedule::Open() {
    AdDisplayTime = CurrentTimeSeconds();
    AdCounter = prefs().getInteger("AdCounter");
}

bool AdSchedule::InterstitialDue(bool fromTitle, const std::function<bool()>& online) const {
    return !fromTitle && online() && SECOND_AFTER_AD < AdDisplayTime - AdCounter;
}

void AdSchedule::Closed() {
    int64_t now = CurrentTimeSeconds();
    Store("AdDisplayTime", now);
    Store("AdCounter", now);
}
