// The interstitial interval rule on the ad schedule: the way in from the title, the network, and the
// interval passed strictly.
#include <gtest/gtest.h>

#include "app/AdSchedule.h"

namespace {

constexpr int64_t kNow = 1'700'000'000;  // when the loading screen opened (seconds since the epoch)

TEST(AdSchedule, InterstitialDueOnlyOnlineFromALevelAndStrictlyAfterTheInterval) {
    struct Case {
        const char* what;
        bool fromTitle, online;
        int interval;       // seconds
        int64_t sinceLast;  // seconds from the last close to the opening
        bool due;
        bool networkAsked;
    };
    const Case cases[] = {
        {"interval passed", false, true, 60, 61, true, true},
        {"exactly the interval", false, true, 60, 60, false, true},
        {"interval not yet passed", false, true, 60, 30, false, true},
        {"a short stored interval", false, true, 1, 2, true, true},
        {"a short stored interval, exactly", false, true, 1, 1, false, true},
        {"offline", false, false, 60, 1000, false, true},
        {"from the title screen: the network is not asked", true, true, 60, 1000, false, false},
        {"a counter ahead of the clock", false, true, 60, -5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdSchedule schedule;
        schedule.SECOND_AFTER_AD = c.interval;
        schedule.AdDisplayTime = kNow;
        schedule.AdCounter = kNow - c.sinceLast;
        int asked = 0;
        auto online = [&] {
            ++asked;
            return c.online;
        };
        EXPECT_EQ(schedule.InterstitialDue(c.fromTitle, online), c.due);
        EXPECT_EQ(asked, c.networkAsked ? 1 : 0);
    }
}

}  // namespace
