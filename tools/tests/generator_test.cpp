// The generator's worker count: one per processor the process may run on.
#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

#include "generator.h"

namespace {

// Confines the calling thread to its first n allowed processors while alive, and restores its mask.
class Pinned {
public:
    explicit Pinned(int n) {
        ok_ = sched_getaffinity(0, sizeof before_, &before_) == 0;
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        int taken = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE && taken < n; ++cpu)
            if (CPU_ISSET(cpu, &before_)) CPU_SET(cpu, &fewer), ++taken;
        ok_ = ok_ && taken == n && sched_setaffinity(0, sizeof fewer, &fewer) == 0;
    }
    ~Pinned() { sched_setaffinity(0, sizeof before_, &before_); }
    bool ok() const { return ok_; }

private:
    cpu_set_t before_;
    bool ok_ = false;
};

}  // namespace

TEST(GeneratorThreads, DefaultFollowsTheProcessorsTheProcessMayRunOn) {
    for (int n : {1, 2}) {
        Pinned pin(n);
        if (!pin.ok()) GTEST_SKIP() << "cannot pin to " << n << " processors here";
        EXPECT_EQ(assetgen::defaultThreads(), static_cast<unsigned>(n)) << "pinned to " << n;
    }
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(assetgen::defaultThreads(), static_cast<unsigned>(CPU_COUNT(&all)));
}
