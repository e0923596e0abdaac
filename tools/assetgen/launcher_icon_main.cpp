// icongen: writes the Android launcher icons (every density) into a res/ folder.
#include <cstdio>
#include <string>

#include "launcher_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen RES_DIR\n");
        return 2;
    }
    std::string error;
    if (!assetgen::writeLauncherIcons(argv[1], error)) {
        std::fprintf(stderr, "icongen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
