// When an interstitial may be shown: the interval between interstitials kept in the settings, when the
// last one closed, and the loading screen's test on the way back from a level.
#pragma once
#include <cstdint>
#include <functional>

struct AdSchedule {
    // When the loading screen last opened (seconds since the epoch).
    int64_t AdDisplayTime = 0;
    // The stored "AdCounter" as that loading screen read it: when the last interstitial closed, or the
    // launch time less the interval (seconds since the epoch).
    int64_t AdCounter = 0;
    // The least time between two interstitials (seconds).
    int SECOND_AFTER_AD = 0;

    // At launch: the interval from the stored "SECOND_AFTER_AD" (60 when missing or below 1, and then
    // written back), and "AdCounter" stored as now less the interval, so that the first interstitial
    // after a start is never held back.
    void Launch();
    // A loading screen opens: the time now and the stored "AdCounter".
    void Open();
    // Whether the loading screen just opened asks for an interstitial: not on the way in from the title
    // screen, online (asked only then), and strictly more than the interval since the last one closed.
    bool InterstitialDue(bool fromTitle, const std::function<bool()>& online) const;
    // An interstitial has closed: "AdDisplayTime" and "AdCounter" stored as now, each written at once.
    // The next loading screen reads the counter from the store.
    void Closed();
};

// The game's ad schedule.
AdSchedule& adSchedule();
