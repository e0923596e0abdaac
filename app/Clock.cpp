// The game's clock: the system time, or a clock the host installs.
#include "app/Clock.h"

#include <ctime>

namespace {
std::function<int64_t()>& installedClock() {
    static std::function<int64_t()> clock;
    return clock;
}
}  // namespace

int64_t CurrentTimeSeconds() {
    if (auto& clock = installedClock()) return clock();
    return static_cast<int64_t>(std::time(nullptr));
}

void SetClock(std::function<int64_t()> clock) { installedClock() = std::move(clock); }
