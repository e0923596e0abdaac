// Shared start-up of the desktop and headless hosts: seeding, preferences, assets, the launch call.
#include "host/desktop/host_setup.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "app/HostConfig.h"
#include "app/SettingsStore.h"
#include "bridge/GameDialog.h"
#include "bridge/ParentalGate.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "host/common/gl_context_attrs.h"
#include "root/AppDelegate.h"

std::string executableDir() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<size_t>(n));
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

void applyModeDefaults(HostOptions& o) {
    if (o.windowWidth <= 0 || o.windowHeight <= 0) {
        o.windowWidth = o.headless ? kHeadlessWidth : kDesktopWidth;
        o.windowHeight = o.headless ? kHeadlessHeight : kDesktopHeight;
    }
    std::string dir = executableDir();
    if (o.assetsDir.empty()) o.assetsDir = dir.empty() ? "assets" : dir + "/assets";
    // Beside the build's other products, where `make screenshots` leaves them, not wherever the run started.
    if (o.outputDir.empty()) o.outputDir = dir.empty() ? "screenshots" : dir + "/screenshots";
    // Headless runs repeat exactly; a played game differs each time, like the real one.
    if (!o.seed) o.seed = o.headless ? 1u : static_cast<uint32_t>(std::time(nullptr));
}

void prepareGame(const HostOptions& o) {
    std::srand(*o.seed);
    gw::randomSeed(*o.seed);
    OpenSettings(o.prefsDir);
    gw::TextureCache::instance().setSearchPath(o.assetsDir);
    HostConfig& config = hostConfig();
    config.ads = adsMode(o);
    config.headless = o.headless;
    config.level = o.level;
    config.blushStep = o.blushStep.value_or(1);
    config.parentalGate = o.parentalGate.value_or(kParentalGateByDefault);
    ParentalGate::Seed(*o.seed);
}

void createApplication() {
    nativeMain();
    application()->initGLContextAttrs();
    applyRequestedContextAttrs();
}

void launchGame(gw::Size windowPixels) {
    if (!application()) createApplication();
    gw::Director& director = gw::Director::instance();
    director.setWindowSize(windowPixels);
    director.setHasView(true);
    application()->applicationDidFinishLaunching();
}

void shutdownGame() {
    GameDialog::CloseCurrent();
    gw::Director::instance().reset();
    gw::TextureCache::instance().removeAll();
}
