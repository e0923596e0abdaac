// Hidden-window rendering for headless runs: made lazily, so runs that never draw never start GL.
#include "host/desktop/offscreen_view.h"

#include <SDL.h>

#include "engine/director.h"
#include "engine/render_texture.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/texture.h"

// The leak checker of sanitizer builds; absent (null) in normal builds.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

// Mesa's EGL keeps some start-up allocations to the end of the process without a pointer we could
// reach; sanitizer builds would report them as our leaks. What the driver allocates while it starts
// is its own business.
class DriverStartup {
public:
    DriverStartup() {
        if (__lsan_disable) __lsan_disable();
    }
    ~DriverStartup() {
        if (__lsan_enable) __lsan_enable();
    }
    DriverStartup(const DriverStartup&) = delete;
    DriverStartup& operator=(const DriverStartup&) = delete;
};

}  // namespace

OffscreenView::OffscreenView(int windowWidth, int windowHeight)
    : windowWidth_(windowWidth), windowHeight_(windowHeight), viewport_(gameViewport(windowWidth, windowHeight)) {}

OffscreenView::~OffscreenView() {
    if (gw::currentRenderer() == renderer_.get()) gw::setCurrentRenderer(nullptr);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

gw::Renderer* OffscreenView::renderer(std::string* error) {
    if (renderer_) return renderer_.get();
    if (!failed_) {
        failed_ = true;
        DriverStartup driverStartup;
        if (!SDL_WasInit(SDL_INIT_VIDEO) && !gw::sdlInitVideoOffscreen()) {
            failure_ = std::string("no offscreen video: ") + SDL_GetError();
        } else {
            window_ = SDL_CreateWindow("Glitter Workshop", 0, 0, windowWidth_, windowHeight_,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            if (!window_) {
                failure_ = std::string("cannot create the offscreen window: ") + SDL_GetError();
            } else {
                renderer_ = gw::createSdlRenderer(window_, false, &driver_);
                if (renderer_) {
                    failed_ = false;
                    gw::setSdlViewport(*renderer_, viewport_.x, viewport_.y, viewport_.width, viewport_.height);
                    gw::setCurrentRenderer(renderer_.get());  // render textures draw through it
                    // From now on frames are drawn: images decode on worker threads as scenes name them.
                    gw::TextureCache::instance().setDecodeAhead(true);
                } else {
                    failure_ = "no renderer could be created for the offscreen window";
                }
            }
        }
    }
    if (!renderer_ && error) *error = failure_;
    return renderer_.get();
}

void OffscreenView::finishDrawing() {
    SDL_Renderer* sdl = window_ ? SDL_GetRenderer(window_) : nullptr;
    if (!sdl) return;
    // Reading a pixel back drains the command stream.
    SDL_Rect one{0, 0, 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ABGR8888, &px, 4);
}

bool OffscreenView::drawAndRead(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error) {
    gw::Renderer* r = renderer(&error);
    if (!r) return false;
    gw::Director::instance().draw(*r);
    if (!r->readPixels(rgba, width, height)) {
        error = "cannot read the frame back";
        return false;
    }
    return true;
}

bool OffscreenView::screenshot(const std::string& path, std::string& error) {
    gw::Renderer* r = renderer(&error);
    if (!r) return false;
    r->keepNextFrame();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!drawAndRead(rgba, w, h, error)) return false;
    if (!gw::pngWriteFile(path, rgba, w, h)) {
        error = "cannot write the file";
        return false;
    }
    return true;
}
