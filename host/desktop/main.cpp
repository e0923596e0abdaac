// The glitter executable: reads the flags (and a script's "#!" flag lines) and runs the host.
#include <cstdio>
#include <string>
#include <vector>

#include "host/desktop/host.h"
#include "host/desktop/options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    HostOptions opts;
    std::string error;
    if (!resolveOptions(args, opts, error)) {
        std::fprintf(stderr, "glitter: %s\n", error.c_str());
        return 2;
    }
    if (opts.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    return runGlitter(opts);
}
