// SDL2 renderer backend: batches textured triangles into SDL_RenderGeometryRaw calls straight into the
// window, uploads textures ahead or on first use, draws opaque images without blending, skips the clear
// under a full-screen opaque image, maps GL-style blend factors to SDL blend modes and draws into
// off-screen targets. Packed images are drawn from their atlas page, so neighbours on a page share a draw;
// triangles wholly out of sight are left out. A frame's draws are held until the frame ends, so that
// those still for a while under everything that moves can be drawn as one composed image (StillLayer).
#include "engine/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "engine/log.h"
#include "engine/sdl/frame_throttle.h"
#include "engine/sdl/sdl_draw_rules.h"
#include "engine/sdl/still_layer.h"
#include "engine/texture.h"

namespace gw {

namespace {

class SdlRenderer;

// What Texture::handle points at for textures this backend knows. Textures outlive renderers (the cache
// is process-wide), so the renderer keeps every record and detaches them when it goes away.
struct HandleRecord {
    SdlRenderer* owner = nullptr;
    SDL_Texture* sdl = nullptr;
    Texture* texture = nullptr;
    int rowsUploaded = 0;     // rows of the image on the GPU so far, from the top; all of them once drawable
    uint64_t generation = 0;  // tells uploads apart where a freed record's address is used again
};

void releaseUploaded(void* handle);
// Target textures are destroyed by their target; the Texture object only borrows the handle.
void releaseBorrowed(void*) {}

HandleRecord* recordOf(Texture* t) {
    if (!t->handle) return nullptr;
    if (t->releaseHandle != &releaseUploaded && t->releaseHandle != &releaseBorrowed) return nullptr;
    return static_cast<HandleRecord*>(t->handle);
}

// Uploads of images decoded ahead, per frame: enough for a scene's images (a level's atlas pages are
// named as its stand is tapped) before its first frame, little enough that no frame runs long: about a
// third of a frame on a slow machine.
constexpr double kUploadBudgetMs = 1.0;
// Between frames a large image goes up in bands of about this many bytes, the clock checked between
// bands, so that one image's upload never holds a frame up for long.
constexpr size_t kUploadBandBytes = 128 * 1024;

class SdlTarget : public RenderTarget {
public:
    SdlTarget(SdlRenderer* owner, SDL_Texture* sdl, int w, int h)
        : owner_(owner), sdl_(sdl), w_(w), h_(h), texture_(std::make_shared<Texture>("<render target>", w, h)) {
        record_.owner = owner;
        record_.sdl = sdl;
        record_.texture = texture_.get();
        texture_->handle = &record_;
        texture_->releaseHandle = &releaseBorrowed;
    }
    ~SdlTarget() override;
    int width() const override { return w_; }
    int height() const override { return h_; }
    SDL_Texture* sdl() const { return sdl_; }
    Texture* texture() const { return texture_.get(); }
    // The renderer is going away: its textures die with it.
    void detach() {
        owner_ = nullptr;
        sdl_ = nullptr;
        record_.owner = nullptr;
        record_.sdl = nullptr;
    }

private:
    SdlRenderer* owner_;
    SDL_Texture* sdl_;
    int w_, h_;
    std::shared_ptr<Texture> texture_;
    HandleRecord record_;
};

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* sdl, bool customBlend)
        : sdl_(sdl), customBlend_(customBlend), throttle_(std::make_unique<FrameThrottle>()) {
        SDL_AddEventWatch(&SdlRenderer::watchResets, this);
    }

    ~SdlRenderer() override {
        SDL_DelEventWatch(&SdlRenderer::watchResets, this);
        throttle_.reset();  // its fence belongs to the GL context the renderer is about to end
        for (SdlTarget* t : targets_) {
            SDL_DestroyTexture(t->sdl());
            t->detach();
        }
        for (HandleRecord* rec : uploads_) {
            SDL_DestroyTexture(rec->sdl);
            rec->texture->handle = nullptr;
            rec->texture->releaseHandle = nullptr;
            delete rec;
        }
        if (frame_) SDL_DestroyTexture(frame_);
        if (stillImage_) SDL_DestroyTexture(stillImage_);
        SDL_DestroyRenderer(sdl_);
    }

    int outputWidth() const override { return bound_ ? bound_->width() : inFrame_ ? frameArea_.w : frameArea().w; }
    int outputHeight() const override { return bound_ ? bound_->height() : inFrame_ ? frameArea_.h : frameArea().h; }

    void setViewport(SDL_Rect r) {
        flush();
        viewport_ = r;
    }

    void keepNextFrame() override { keepNext_ = true; }

    void beginFrame(Color4F clear) override {
        flush();
        drawCalls_ = 0;
        bound_ = nullptr;
        clip_ = {};  // every frame starts unclipped
        // The window's size is only reported while the window is the target.
        SDL_SetRenderTarget(sdl_, nullptr);
        auto [w, h] = windowSize();
        windowW_ = w;
        windowH_ = h;
        frameArea_ = frameArea();
        keep_ = keepNext_;
        keepNext_ = false;
        inFrame_ = true;
        if (keep_) ensureFrameTexture();
        bindFrame();
        clearColor_ = clear;
        pendingClear_ = true;
        if (!keep_ && letterboxed()) {
            // Black bars: the clear covers the whole window whatever the viewport, so it goes first.
            SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
            SDL_RenderClear(sdl_);
            pendingClear_ = !(clear.r <= 0 && clear.g <= 0 && clear.b <= 0 && clear.a >= 1);
        }
        // The composed image holds the clear under its draws, at the frame's size.
        bool sameClear = clear.r == stillClear_.r && clear.g == stillClear_.g && clear.b == stillClear_.b &&
                         clear.a == stillClear_.a;
        const bool lost = imageLost_.exchange(false);
        if (lost || !sameClear || frameArea_.w != lastFrameW_ || frameArea_.h != lastFrameH_) still_.forget();
        stillClear_ = clear;
        lastFrameW_ = frameArea_.w;
        lastFrameH_ = frameArea_.h;
        dropHeld();
        // Held only while an image stands or is about to be made; otherwise drawn as they come and only
        // noted, so that a scene with nothing still to compose pays nothing for the waiting.
        frameDraws_ = still_.wantsHeld() ? FrameDraws::Held : FrameDraws::Noted;
    }

    void drawTriangles(Texture* texture, const Vertex* vertices, int count, BlendFunc blend) override {
        count = (count / 3) * 3;
        // Triangles wholly outside what can be seen are left out before anything else: parked tools and
        // a strip's far items then cost nothing and do not break up their neighbours' draw.
        const SDL_FRect seen = seenArea();
        int visible = 0;
        for (int i = 0; i < count; i += 3) visible += !outside(vertices + i, seen);
        if (visible == 0) return;
        HandleRecord* rec = nullptr;
        bool opaque = false;
        if (texture) {
            rec = recordFor(texture->page() ? texture->page() : texture);
            if (!rec) return;
            // An opaque image in opaque colour covers what is under it whatever the over blend, so it is
            // drawn with blending off: the same pixels for less work.
            opaque = texture->isOpaque() && blend.isOver() && allOpaqueColour(vertices, count);
            if (opaque) blend = BlendFunc::replace();
        }
        const Texture* region = texture && texture->page() ? texture : nullptr;
        const SDL_FRect* cull = visible * 3 == count ? nullptr : &seen;
        if (frameDraws_ == FrameDraws::Held && !bound_) {
            hold(region, rec, blend, opaque, vertices, count, cull);
            return;
        }
        const size_t first = append(rec, blend, opaque, vertices, count, cull, region);
        if (frameDraws_ == FrameDraws::Noted && !bound_)
            noted_.push_back(describe(rec, blend, batch_.data() + first, batch_.size() - first));
    }

    // Adds triangles to the batch, flushing it first if they need another texture or blend. With seen,
    // those wholly outside it are left out; with region, texture coordinates go onto its atlas page.
    // Returns where in the batch they start.
    size_t append(HandleRecord* rec, BlendFunc blend, bool opaque, const Vertex* vertices, int count,
                  const SDL_FRect* seen, const Texture* region) {
        if (pendingClear_ && !bound_ && !composing_) {
            // Nothing drawn yet: a full-screen opaque image leaves nothing of the clear to see.
            bool covered = opaque && !clipping() && coversOutput(vertices, count, frameArea_.w, frameArea_.h);
            if (!covered) clearFrame();
            pendingClear_ = false;
        }
        if (!batch_.empty() && (rec != batchRecord_ || !(blend == batchBlend_))) flush();
        batchRecord_ = rec;
        batchBlend_ = blend;
        const size_t first = batch_.size();
        if (!seen) {
            batch_.insert(batch_.end(), vertices, vertices + count);
        } else {
            for (int i = 0; i < count; i += 3)
                if (!outside(vertices + i, *seen)) batch_.insert(batch_.end(), vertices + i, vertices + i + 3);
        }
        if (region) toPage(batch_, *region, first);
        return first;
    }

    void endFrame() override {
        if (frameDraws_ == FrameDraws::Held) drawHeld();
        if (frameDraws_ == FrameDraws::Noted) still_.next(noted_, framePixels(), false);
        frameDraws_ = FrameDraws::Untracked;
        flush();
        if (pendingClear_ && !bound_) clearFrame();
        pendingClear_ = false;
        bound_ = nullptr;
        if (keep_) {
            // The frame was drawn into frame_ so that readPixels still has it after the present.
            SDL_SetRenderTarget(sdl_, nullptr);
            SDL_RenderSetViewport(sdl_, nullptr);
            SDL_RenderSetClipRect(sdl_, nullptr);
            SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
            if (letterboxed()) {
                SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
                SDL_RenderClear(sdl_);
            }
            SDL_RenderCopy(sdl_, frame_, nullptr, &frameArea_);
        }
        SDL_RenderPresent(sdl_);
        // Unpaced runs (headless --render) would otherwise queue frames in the driver without bound.
        throttle_->framePresented();
        lastDrawCalls_ = drawCalls_;
        haveFrame_ = true;
        lastKept_ = keep_;
        keep_ = false;
        inFrame_ = false;
        uploadDecodedAhead();
    }

    void setClip(const Rect& pixels) override {
        clip_ = pixels;
        if (frameDraws_ == FrameDraws::Held && !bound_) return;  // held draws carry their clip
        flush();
        if (!bound_) applyClip();
    }

    std::unique_ptr<RenderTarget> createTarget(int w, int h) override {
        if (w <= 0 || h <= 0) return nullptr;
        SDL_Texture* tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!tex) {
            logWarning("cannot create a %dx%d render target: %s", w, h, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        auto target = std::make_unique<SdlTarget>(this, tex, w, h);
        targets_.insert(target.get());
        // A new target's contents are undefined until cleared.
        SdlTarget* previous = bound_;
        setTarget(target.get(), true, {0, 0, 0, 0});
        setTarget(previous, false, {});
        return target;
    }

    void setTarget(RenderTarget* target, bool clear, Color4F clearColor) override {
        auto* t = dynamic_cast<SdlTarget*>(target);
        if (target && !targets_.count(t)) return;  // made by another renderer
        // Drawing into a target mid-frame: what the frame drew so far goes out now, in order, and the
        // rest of the frame is drawn as it comes (a target drawn in twice must show each state in turn).
        if (t && frameDraws_ != FrameDraws::Untracked) drawHeldAsTheyCame();
        flush();
        // The frame's clear belongs before anything drawn after this switch.
        if (t && pendingClear_ && !bound_) {
            clearFrame();
            pendingClear_ = false;
        }
        bound_ = t;
        if (t) {
            SDL_SetRenderTarget(sdl_, t->sdl());
            SDL_RenderSetClipRect(sdl_, nullptr);  // clip rectangles are window pixels
        } else {
            bindFrame();
        }
        if (clear) clearCurrent(clearColor);
    }

    Texture* targetTexture(RenderTarget* target) override {
        auto* t = dynamic_cast<SdlTarget*>(target);
        return t && targets_.count(t) ? t->texture() : nullptr;
    }

    bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h) override {
        if (!haveFrame_) return false;
        flush();
        w = windowW_;
        h = windowH_;
        if (!lastKept_) {
            // The window itself, bars included.
            rgba.resize(static_cast<size_t>(w) * h * 4);
            SDL_SetRenderTarget(sdl_, nullptr);
            SDL_RenderSetViewport(sdl_, nullptr);
            int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4);
            restoreBinding();
            if (rc != 0) logWarning("reading the window back failed: %s", SDL_GetError());
            return rc == 0;
        }
        std::vector<uint8_t> frame(static_cast<size_t>(frameArea_.w) * frameArea_.h * 4);
        SDL_SetRenderTarget(sdl_, frame_);
        int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ABGR8888, frame.data(), frameArea_.w * 4);
        restoreBinding();
        if (rc != 0) {
            logWarning("reading the frame back failed: %s", SDL_GetError());
            return false;
        }
        if (frameArea_.w == w && frameArea_.h == h) {
            rgba = std::move(frame);
            return true;
        }
        // The window as shown: opaque black with the frame in its place.
        rgba.assign(static_cast<size_t>(w) * h * 4, 0);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        const size_t row = static_cast<size_t>(frameArea_.w) * 4;
        for (int y = 0; y < frameArea_.h; ++y)
            std::copy_n(frame.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                        rgba.begin() +
                            static_cast<std::ptrdiff_t>(
                                (static_cast<size_t>(y + frameArea_.y) * w + static_cast<size_t>(frameArea_.x)) * 4));
        return true;
    }

    int drawCallsLastFrame() const override { return lastDrawCalls_; }

    // GL drivers build a shader and blend state the first time each is used: Mesa took about 10 ms in
    // the first fade of a run. One tiny draw of every kind the game makes, into a target and into the
    // window (which the first frame clears or covers), moves that cost to start-up.
    void warmUp() {
        static const BlendFunc kBlends[] = {BlendFunc::alpha(),
                                            BlendFunc::additive(),
                                            BlendFunc::erase(),
                                            BlendFunc::replace(),
                                            {kOne, kOneMinusSrcAlpha}};
        const Uint32 white = 0xffffffff;
        SDL_Texture* image = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, 2, 2);
        if (image) SDL_UpdateTexture(image, nullptr, &white, 4);
        const SDL_Vertex corner[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                      {{1, 0}, {255, 255, 255, 255}, {1, 0}},
                                      {{0, 1}, {255, 255, 255, 255}, {0, 1}}};
        for (SDL_Texture* into : {target, static_cast<SDL_Texture*>(nullptr)}) {
            if (SDL_SetRenderTarget(sdl_, into) != 0) continue;
            for (BlendFunc blend : kBlends) {
                SDL_SetRenderDrawBlendMode(sdl_, modeFor(blend));
                SDL_RenderGeometry(sdl_, nullptr, corner, 3, nullptr, 0);
                if (!image) continue;
                SDL_SetTextureBlendMode(image, modeFor(blend));
                SDL_RenderGeometry(sdl_, image, corner, 3, nullptr, 0);
            }
            // Reading a pixel back makes the driver carry the draws out now.
            Uint32 pixel = 0;
            const SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
        }
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        if (target) SDL_DestroyTexture(target);
        if (image) SDL_DestroyTexture(image);
    }

    // The SDL texture this renderer draws t with (uploading it if needed); null if it cannot.
    SDL_Texture* sdlTextureOf(Texture* t) {
        HandleRecord* rec = recordFor(t);
        return rec ? rec->sdl : nullptr;
    }

    // --- bookkeeping for handles and targets ---
    void forgetUpload(HandleRecord* rec) {
        if (frameDraws_ == FrameDraws::Held) drawHeldAsTheyCame();
        if (rec == batchRecord_) flush();
        if (rec == banding_) banding_ = nullptr;
        uploads_.erase(rec);
    }
    void forgetTarget(SdlTarget* t) {
        if (frameDraws_ == FrameDraws::Held) drawHeldAsTheyCame();
        if (recordOf(t->texture()) == batchRecord_) flush();
        if (bound_ == t) setTarget(nullptr, false, {});
        targets_.erase(t);
    }

private:
    // Where the GL context lost its targets' contents (Android when the app comes back, on some
    // devices), the composed image shows nothing it held: the next frame draws whole and composes anew.
    // SDL may call this from the thread that reports the reset.
    static int SDLCALL watchResets(void* self, SDL_Event* event) {
        if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
            static_cast<SdlRenderer*>(self)->imageLost_.store(true);
        return 0;
    }

    // A window draw held until the frame ends: its triangles (culled, on their atlas page) in
    // heldVertices_, with what it is drawn with; noted_ has it as the still layer sees it.
    struct HeldDraw {
        HandleRecord* rec;
        BlendFunc blend;
        bool opaque;
        Rect clip;
        size_t first;
        int count;
    };

    static uint64_t mix(uint64_t h, uint64_t word) { return (h ^ word) * 0x100000001b3ull; }

    // Holds a window draw (triangles outside seen left out, onto region's atlas page) for the frame's end.
    void hold(const Texture* region, HandleRecord* rec, BlendFunc blend, bool opaque, const Vertex* vertices, int count,
              const SDL_FRect* seen) {
        HeldDraw d{rec, blend, opaque, clip_, heldVertices_.size(), 0};
        if (!seen) {
            heldVertices_.insert(heldVertices_.end(), vertices, vertices + count);
        } else {
            for (int i = 0; i < count; i += 3)
                if (!outside(vertices + i, *seen))
                    heldVertices_.insert(heldVertices_.end(), vertices + i, vertices + i + 3);
        }
        if (region) toPage(heldVertices_, *region, d.first);
        d.count = static_cast<int>(heldVertices_.size() - d.first);
        noted_.push_back(describe(rec, blend, heldVertices_.data() + d.first, heldVertices_.size() - d.first));
        held_.push_back(d);
    }

    // A window draw as the still layer sees it, from the triangles it draws (culled, on their page).
    StillLayer::Draw describe(HandleRecord* rec, BlendFunc blend, const Vertex* vertices, size_t count) const {
        StillLayer::Draw d;
        const SDL_FRect seen = seenArea();
        // Its key: the upload, blend, clip and vertices. Equal keys draw equal pixels (uploaded images
        // never change; a target's image does, so a draw of one is never composed).
        uint64_t h = 1469598103934665603ull;
        h = mix(h, rec ? rec->generation : 0);
        h = mix(h, static_cast<uint64_t>(blend.src) << 32 | static_cast<uint32_t>(blend.dst));
        float x0 = seen.x + seen.w, y0 = seen.y + seen.h, x1 = seen.x, y1 = seen.y;
        for (size_t i = 0; i < count; ++i) {
            const Vertex& v = vertices[i];
            uint32_t words[5];
            static_assert(sizeof(words) == sizeof(Vertex), "a vertex hashes as five words");
            std::memcpy(words, &v, sizeof(words));
            for (uint32_t w : words) h = mix(h, w);
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        }
        uint32_t clipWords[4];
        std::memcpy(clipWords, &clip_, sizeof(clipWords));
        for (uint32_t w : clipWords) h = mix(h, w);
        d.key = h;
        // The pixels it can touch: its vertices' box grown to whole pixels and a pixel more, within what
        // can be seen.
        x0 = std::max(std::floor(x0) - 1, seen.x), y0 = std::max(std::floor(y0) - 1, seen.y);
        x1 = std::min(std::ceil(x1) + 1, seen.x + seen.w), y1 = std::min(std::ceil(y1) + 1, seen.y + seen.h);
        d.bounds = {{x0, y0}, {std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)}};
        const bool readsDestinationAlpha = blend.src == kDstAlpha || blend.src == kOneMinusDstAlpha ||
                                           blend.dst == kDstAlpha || blend.dst == kOneMinusDstAlpha;
        d.composable = (!rec || rec->texture->releaseHandle != &releaseBorrowed) && !readsDestinationAlpha;
        return d;
    }

    // Draws held draws in their order, each with its clip, into what is bound.
    void drawHeldDraws(const std::vector<char>* skip) {
        flush();
        clip_ = {};
        applyClip();
        for (size_t i = 0; i < held_.size(); ++i) {
            if (skip && (*skip)[i]) continue;
            const HeldDraw& d = held_[i];
            if (!(d.clip == clip_)) {
                flush();
                clip_ = d.clip;
                applyClip();
            }
            append(d.rec, d.blend, d.opaque, heldVertices_.data() + d.first, d.count, nullptr, nullptr);
        }
    }

    // The frame ends: its held draws go out, the still ones as the composed image when that holds.
    void drawHeld() {
        StillLayer::Plan plan = still_.next(noted_, framePixels());
        if (plan.useImage && !ensureStillImage()) {
            still_.forget();
            plan = {};
        }
        if (plan.composeNow) composeStill(plan.inImage);
        if (plan.useImage) {
            flush();
            SDL_RenderSetClipRect(sdl_, nullptr);
            SDL_SetTextureBlendMode(stillImage_, SDL_BLENDMODE_NONE);
            const SDL_Rect whole{0, 0, frameArea_.w, frameArea_.h};
            SDL_RenderCopy(sdl_, stillImage_, nullptr, &whole);
            ++drawCalls_;
            pendingClear_ = false;  // the image holds the clear
            applyClip();
        }
        drawHeldDraws(plan.useImage ? &plan.inImage : nullptr);
        dropHeld();
    }

    void dropHeld() {
        held_.clear();
        heldVertices_.clear();
        noted_.clear();
    }

    // Something needs the frame's draws out now, in order: no composed image this frame, and the frame
    // tells the still layer nothing.
    void drawHeldAsTheyCame() {
        const bool held = frameDraws_ == FrameDraws::Held;
        frameDraws_ = FrameDraws::Untracked;
        still_.forget();
        if (!held) {
            noted_.clear();
            return;
        }
        const Rect clip = clip_;
        drawHeldDraws(nullptr);
        dropHeld();
        flush();
        clip_ = clip;
        if (!bound_) applyClip();
    }

    float framePixels() const { return static_cast<float>(frameArea_.w) * static_cast<float>(frameArea_.h); }

    // The composed image at the frame's size.
    bool ensureStillImage() {
        if (stillImage_ && stillW_ == frameArea_.w && stillH_ == frameArea_.h) return true;
        if (stillImage_) SDL_DestroyTexture(stillImage_);
        stillImage_ =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, frameArea_.w, frameArea_.h);
        stillW_ = stillImage_ ? frameArea_.w : 0;
        stillH_ = stillImage_ ? frameArea_.h : 0;
        if (!stillImage_) return false;
        SDL_SetTextureScaleMode(stillImage_, SDL_ScaleModeNearest);
        // Restores the frame's binding that creating a target may have disturbed.
        bindFrame();
        return true;
    }

    // Draws the marked draws over the frame's clear into the composed image, as the frame would.
    void composeStill(const std::vector<char>& marks) {
        flush();
        const Rect clip = clip_;
        SDL_SetRenderTarget(sdl_, stillImage_);
        SDL_RenderSetClipRect(sdl_, nullptr);
        clearCurrent(clearColor_);
        composing_ = true;
        std::vector<char> skip(marks.size());
        for (size_t i = 0; i < marks.size(); ++i) skip[i] = !marks[i];
        drawHeldDraws(&skip);
        flush();
        composing_ = false;
        clip_ = clip;
        bindFrame();
    }

    std::pair<int, int> windowSize() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        return {w, h};
    }

    // Where the frame goes in the window: the viewport when one is set and fits, else the whole window.
    // Asked while the window is the target.
    SDL_Rect frameArea() const {
        auto [w, h] = windowSize();
        const SDL_Rect& v = viewport_;
        bool fits = v.w > 0 && v.h > 0 && v.x >= 0 && v.y >= 0 && v.x + v.w <= w && v.y + v.h <= h;
        return fits ? v : SDL_Rect{0, 0, w, h};
    }

    bool letterboxed() const { return frameArea_.w != windowW_ || frameArea_.h != windowH_; }

    // What a draw can reach, in the current target's pixels: a render target whole, the frame within the
    // clip rectangle.
    SDL_FRect seenArea() const {
        if (bound_) return {0, 0, static_cast<float>(bound_->width()), static_cast<float>(bound_->height())};
        float x0 = 0, y0 = 0, x1 = static_cast<float>(outputWidth()), y1 = static_cast<float>(outputHeight());
        if (clipping()) {
            x0 = std::max(x0, clip_.minX()), y0 = std::max(y0, clip_.minY());
            x1 = std::min(x1, clip_.maxX()), y1 = std::min(y1, clip_.maxY());
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // Whether a triangle lies wholly beyond one edge of the area (touching it covers no pixel).
    static bool outside(const Vertex* t, const SDL_FRect& a) {
        auto all = [t](auto beyond) { return beyond(t[0]) && beyond(t[1]) && beyond(t[2]); };
        return a.w <= 0 || a.h <= 0 || all([&](const Vertex& v) { return v.x <= a.x; }) ||
               all([&](const Vertex& v) { return v.y <= a.y; }) ||
               all([&](const Vertex& v) { return v.x >= a.x + a.w; }) ||
               all([&](const Vertex& v) { return v.y >= a.y + a.h; });
    }
    bool clipping() const { return clip_.size.width > 0 && clip_.size.height > 0; }

    // The frame texture for a kept frame, at the frame's size.
    void ensureFrameTexture() {
        int w = 0, h = 0;
        if (frame_ && SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h) == 0 && w == frameArea_.w && h == frameArea_.h)
            return;
        if (frame_) SDL_DestroyTexture(frame_);
        SDL_SetRenderTarget(sdl_, nullptr);
        frame_ =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, frameArea_.w, frameArea_.h);
        if (!frame_) {
            logWarning("cannot keep the frame off-screen: %s", SDL_GetError());
            keep_ = false;
        }
    }

    // Draws go to the frame: the frame texture when kept, else the window through the frame's viewport.
    void bindFrame() {
        if (keep_) {
            SDL_SetRenderTarget(sdl_, frame_);
        } else {
            SDL_SetRenderTarget(sdl_, nullptr);
            SDL_RenderSetViewport(sdl_, letterboxed() ? &frameArea_ : nullptr);
        }
        applyClip();
    }

    void restoreBinding() {
        if (bound_) {
            SDL_SetRenderTarget(sdl_, bound_->sdl());
        } else {
            bindFrame();
        }
    }

    void applyClip() {
        if (!clipping()) {
            SDL_RenderSetClipRect(sdl_, nullptr);
            return;
        }
        int x0 = static_cast<int>(std::floor(clip_.minX())), y0 = static_cast<int>(std::floor(clip_.minY()));
        int x1 = static_cast<int>(std::ceil(clip_.maxX())), y1 = static_cast<int>(std::ceil(clip_.maxY()));
        SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(sdl_, &r);
    }

    static Uint8 byte(float f) { return static_cast<Uint8>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); }

    // The frame's own clear: in a letterboxed window only the viewport, the bars stay black.
    void clearFrame() {
        if (keep_ || !letterboxed()) {
            clearCurrent(clearColor_);
            return;
        }
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, byte(clearColor_.r), byte(clearColor_.g), byte(clearColor_.b),
                               byte(clearColor_.a));
        SDL_RenderFillRect(sdl_, nullptr);
        applyClip();
    }

    void clearCurrent(Color4F c) {
        // A clear fills the whole target, whatever the clip.
        SDL_Rect clip;
        bool clipped = SDL_RenderIsClipEnabled(sdl_);
        if (clipped) SDL_RenderGetClipRect(sdl_, &clip);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawColor(sdl_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        SDL_RenderClear(sdl_);
        if (clipped) SDL_RenderSetClipRect(sdl_, &clip);
    }

    SDL_BlendMode modeFor(BlendFunc b) { return customBlend_ ? sdlBlendMode(b) : fallbackBlendMode(b); }

    // Images the cache decoded ahead go up now, between frames, a band of rows at a time: a new scene's
    // first frame then finds them uploaded. An image drawn before all its bands are up is finished whole
    // by recordFor, so nothing is ever drawn half uploaded.
    void uploadDecodedAhead() {
        const Uint64 start = SDL_GetPerformanceCounter();
        const double budget = kUploadBudgetMs / 1000.0 * static_cast<double>(SDL_GetPerformanceFrequency());
        while (static_cast<double>(SDL_GetPerformanceCounter() - start) < budget) {
            if (!banding_) {
                std::vector<TexturePtr> ready = TextureCache::instance().takeDecodedAhead(1);
                if (ready.empty()) break;
                Texture* t = ready.front().get();
                if (recordOf(t)) continue;  // already drawn, or another renderer's: recordFor sees to it
                banding_ = startUpload(t);
                continue;
            }
            const int w = banding_->texture->width();
            const int rows = std::max(1, static_cast<int>(kUploadBandBytes / (static_cast<size_t>(w) * 4)));
            uploadRows(banding_, rows);
        }
    }

    // A texture for t on this renderer with none of its rows up yet; null if it cannot be made.
    HandleRecord* startUpload(Texture* t) {
        const std::vector<uint8_t>& px = t->pixels();
        int w = t->width(), h = t->height();
        if (w <= 0 || h <= 0 || px.size() < static_cast<size_t>(w) * h * 4) return nullptr;
        SDL_Texture* tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!tex) {
            logWarning("cannot upload texture %s (%dx%d): %s", t->name().c_str(), w, h, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        auto* rec = new HandleRecord{this, tex, t, 0, ++uploadCount_};
        uploads_.insert(rec);
        t->handle = rec;
        t->releaseHandle = &releaseUploaded;
        return rec;
    }

    // Uploads up to rows more rows of rec's image; once the last is up the decoded pixels are let go.
    void uploadRows(HandleRecord* rec, int rows) {
        Texture* t = rec->texture;
        const int w = t->width(), h = t->height();
        const int count = std::min(rows, h - rec->rowsUploaded);
        if (count > 0) {
            const std::vector<uint8_t>& px = t->pixels();
            SDL_Rect band{0, rec->rowsUploaded, w, count};
            SDL_UpdateTexture(rec->sdl, &band, px.data() + static_cast<size_t>(rec->rowsUploaded) * w * 4, w * 4);
            rec->rowsUploaded += count;
        }
        if (rec->rowsUploaded < h) return;
        if (rec == banding_) banding_ = nullptr;
        t->dropPixels();
    }

    // The record of t's SDL texture for this renderer, uploading the pixels on first use. The decoded
    // pixels are let go once uploaded.
    HandleRecord* recordFor(Texture* t) {
        if (HandleRecord* rec = recordOf(t)) {
            if (rec->owner == this) {
                // A target's buffer is never uploaded; an image still going up in bands is finished now.
                bool partial = t->releaseHandle == &releaseUploaded && rec->rowsUploaded < t->height();
                if (rec->sdl && partial) uploadRows(rec, t->height());
                return rec->sdl ? rec : nullptr;
            }
            if (t->releaseHandle == &releaseBorrowed) return nullptr;  // another renderer's target
            releaseUploaded(rec);  // uploaded by another renderer: upload again for this one
            t->handle = nullptr;
            t->releaseHandle = nullptr;
        }
        HandleRecord* rec = startUpload(t);
        if (rec) uploadRows(rec, t->height());
        return rec;
    }

    // A packed image's texture coordinates, from first on in the list, moved onto its page.
    static void toPage(std::vector<Vertex>& list, const Texture& region, size_t first) {
        const Texture& page = *region.page();
        const float su = static_cast<float>(region.width()) / static_cast<float>(page.width());
        const float sv = static_cast<float>(region.height()) / static_cast<float>(page.height());
        const float ou = static_cast<float>(region.pageX()) / static_cast<float>(page.width());
        const float ov = static_cast<float>(region.pageY()) / static_cast<float>(page.height());
        for (size_t i = first; i < list.size(); ++i) {
            list[i].u = ou + list[i].u * su;
            list[i].v = ov + list[i].v * sv;
        }
    }

    void flush() {
        if (batch_.empty()) return;
        SDL_BlendMode mode = modeFor(batchBlend_);
        SDL_Texture* tex = batchRecord_ ? batchRecord_->sdl : nullptr;
        // Set on every draw: others (the benchmark's floor) may draw with the same texture.
        if (tex)
            SDL_SetTextureBlendMode(tex, mode);
        else
            SDL_SetRenderDrawBlendMode(sdl_, mode);
        const Vertex* v = batch_.data();
        const int stride = sizeof(Vertex);
        // Our Vertex carries position, colour and texture coordinates like SDL's, read in place.
        SDL_RenderGeometryRaw(sdl_, tex, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->r), stride,
                              tex ? &v->u : nullptr, tex ? stride : 0, static_cast<int>(batch_.size()), nullptr, 0, 0);
        ++drawCalls_;
        batch_.clear();
    }

    SDL_Renderer* sdl_;
    bool customBlend_;
    std::unique_ptr<FrameThrottle> throttle_;
    SDL_Texture* frame_ = nullptr;    // a kept frame is drawn here, then copied to the window
    SDL_Rect viewport_{0, 0, 0, 0};   // as the host asked; empty: the whole window
    SDL_Rect frameArea_{0, 0, 0, 0};  // where the current frame goes, window pixels
    int windowW_ = 0, windowH_ = 0;   // the window's output size when the frame began
    bool keepNext_ = false, keep_ = false, lastKept_ = false;
    bool inFrame_ = false;  // between beginFrame and endFrame: frameArea_ holds
    bool haveFrame_ = false;
    Color4F clearColor_{0, 0, 0, 1};
    bool pendingClear_ = false;  // the frame's clear, held back until the first draw shows whether it is seen
    SdlTarget* bound_ = nullptr;
    Rect clip_;
    std::vector<Vertex> batch_;
    HandleRecord* batchRecord_ = nullptr;
    BlendFunc batchBlend_;
    int drawCalls_ = 0, lastDrawCalls_ = 0;
    std::unordered_set<HandleRecord*> uploads_;
    HandleRecord* banding_ = nullptr;  // the image going up band by band between frames
    std::unordered_set<SdlTarget*> targets_;
    uint64_t uploadCount_ = 0;
    // What becomes of the frame's window draws: held until the frame ends (an image stands or is about to
    // be made), drawn at once and noted for the still layer, or drawn at once and not told (the frame
    // drew into a target on the way, or none is under way).
    enum class FrameDraws { Untracked, Held, Noted };
    FrameDraws frameDraws_ = FrameDraws::Untracked;
    std::vector<StillLayer::Draw> noted_;  // each window draw of the frame as the still layer sees it
    bool composing_ = false;               // drawing into the composed image: the frame's clear is not for these
    std::vector<HeldDraw> held_;
    std::vector<Vertex> heldVertices_;
    StillLayer still_;
    std::atomic<bool> imageLost_{false};
    SDL_Texture* stillImage_ = nullptr;  // the still draws composed, at the frame's size
    int stillW_ = 0, stillH_ = 0;
    int lastFrameW_ = 0, lastFrameH_ = 0;  // the size of the frame before
    Color4F stillClear_{-1, -1, -1, -1};   // the clear of the frame before: the image holds it
};

void releaseUploaded(void* handle) {
    auto* rec = static_cast<HandleRecord*>(handle);
    rec->owner->forgetUpload(rec);
    SDL_DestroyTexture(rec->sdl);
    delete rec;
}

SdlTarget::~SdlTarget() {
    if (!owner_) return;
    owner_->forgetTarget(this);
    SDL_DestroyTexture(sdl_);
}

int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

}  // namespace

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord),
              "Vertex must match SDL_Vertex's layout to be drawn in place");

std::unique_ptr<Renderer> createSdlRenderer(SDL_Window* window, bool vsync, std::string* whichDriver) {
    // We never touch GL behind SDL's back, so SDL may batch freely even with a named driver.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    for (const char* name : {"opengles2", "opengl", "software"}) {
        int index = driverIndex(name);
        if (index < 0) continue;
        bool software = std::strcmp(name, "software") == 0;
        Uint32 flags =
            SDL_RENDERER_TARGETTEXTURE | vsyncFlag | (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
        SDL_Renderer* sdl = SDL_CreateRenderer(window, index, flags);
        if (!sdl) {
            logDebug("render", "SDL renderer %s unavailable: %s", name, SDL_GetError());
            continue;
        }
        if (software) logWarning("no GL renderer: using SDL's software renderer, the erase blend will not work");
        if (whichDriver) *whichDriver = name;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(sdl, &info) == 0)
            limitImageSide(std::min(info.max_texture_width, info.max_texture_height));
        // Probe custom blending once; drivers that lack it get the nearest built-in mode.
        bool custom = SDL_SetRenderDrawBlendMode(sdl, sdlBlendMode(BlendFunc::erase())) == 0;
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        auto renderer = std::make_unique<SdlRenderer>(sdl, custom);
        renderer->warmUp();
        return renderer;
    }
    logWarning("no SDL renderer could be created: %s", SDL_GetError());
    return nullptr;
}

SDL_Texture* sdlTextureOf(Renderer& renderer, Texture* texture) {
    auto* sdl = dynamic_cast<SdlRenderer*>(&renderer);
    return sdl && texture ? sdl->sdlTextureOf(texture) : nullptr;
}

void setSdlViewport(Renderer& renderer, int x, int y, int width, int height) {
    if (auto* sdl = dynamic_cast<SdlRenderer*>(&renderer)) sdl->setViewport({x, y, width, height});
}

bool sdlInitVideoOffscreen() {
    // Override: an SDL_VIDEODRIVER left in the environment must not pull a headless run onto a display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logWarning("cannot start SDL video (offscreen): %s", SDL_GetError());
        return false;
    }
    // Hold the GL library for the whole run. Otherwise every destroyed window unloads Mesa, the next
    // renderer loads it again, and leak checkers lose sight of Mesa's globals and report its memory.
    if (SDL_GL_LoadLibrary(nullptr) != 0) logDebug("render", "no GL library: %s", SDL_GetError());
    return true;
}

}  // namespace gw
