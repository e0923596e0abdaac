// The Android launcher icon: a lipstick and a star on a rounded pink tile, drawn at any pixel size.
#pragma once
#include <string>

namespace assetgen {

// The launcher densities and their icon sizes in pixels (mipmap-mdpi 48 ... mipmap-xxxhdpi 192).
struct IconDensity {
    const char* folder;
    int pixels;
};
extern const IconDensity kLauncherDensities[5];

// Writes a size x size PNG; false when the file cannot be written.
bool writeLauncherIcon(const std::string& path, int size);
// Writes <resDir>/mipmap-<density>/ic_launcher.png for every density; false on the first failure.
bool writeLauncherIcons(const std::string& resDir, std::string& error);

}  // namespace assetgen
