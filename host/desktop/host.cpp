// Entry of the host library: fills the mode defaults and runs the window or the headless runner.
#include "host/desktop/host.h"

#include <cstdio>

#include "host/desktop/desktop_loop.h"
#include "host/desktop/headless.h"
#include "host/desktop/host_setup.h"
#include "host/desktop/runner.h"

int runGlitter(HostOptions opts) {
    applyModeDefaults(opts);
    if (!opts.headless) {
        if (!opts.script.empty() || opts.bench || opts.soakEvents > 0) {
            std::fprintf(stderr, "glitter: --script, --bench and --soak run headless; add --headless\n");
            return kRunSyntaxError;
        }
        return runDesktop(opts);
    }
    // A headless run has no player whose touches could be recorded.
    if (!opts.record.empty()) {
        std::fprintf(stderr, "glitter: --record writes the touches of a desktop game; a headless run has none\n");
        return kRunSyntaxError;
    }
    return runHeadless(opts);
}
