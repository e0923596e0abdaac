// The drawing interface the node tree talks to; the SDL backend implements it, tests use a recording fake.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace gw {

class Texture;

// Vertices arrive in window pixels (origin top-left, y down), colour is straight (not premultiplied) alpha.
struct Vertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// GL-style blend factors, as particle files store them.
enum BlendFactor : int {
    kZero = 0,
    kOne = 1,
    kSrcColor = 0x0300,
    kOneMinusSrcColor = 0x0301,
    kSrcAlpha = 0x0302,
    kOneMinusSrcAlpha = 0x0303,
    kDstAlpha = 0x0304,
    kOneMinusDstAlpha = 0x0305,
    kDstColor = 0x0306,
    kOneMinusDstColor = 0x0307,
};

struct BlendFunc {
    int src = kSrcAlpha;
    int dst = kOneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    static BlendFunc alpha() { return {kSrcAlpha, kOneMinusSrcAlpha}; }
    static BlendFunc additive() { return {kSrcAlpha, kOne}; }
    // Drawing with this into a render texture wipes the destination where the source is opaque.
    static BlendFunc erase() { return {kZero, kOneMinusSrcAlpha}; }
    // The source replaces the destination: blending off.
    static BlendFunc replace() { return {kOne, kZero}; }
    // Over blends (straight or premultiplied source) that an opaque source turns into a plain replace.
    bool isOver() const { return (src == kSrcAlpha || src == kOne) && dst == kOneMinusSrcAlpha; }
};

// An off-screen colour buffer the renderer can draw into (render textures).
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Output size in pixels of the current target (the window, or a render target while one is bound).
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    virtual void beginFrame(Color4F clear) = 0;
    // Triangles (3 vertices each); a null texture draws flat colour.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int count, BlendFunc blend) = 0;
    virtual void endFrame() = 0;
    // Clip rectangle in window pixels (scroll views); an empty rect turns clipping off.
    virtual void setClip(const Rect& pixels) = 0;
    virtual std::unique_ptr<RenderTarget> createTarget(int w, int h) = 0;
    // Binds a target (null: back to the window). Clears it when asked.
    virtual void setTarget(RenderTarget* target, bool clear, Color4F clearColor) = 0;
    // The colour buffer of a target as a texture that sprites can show.
    virtual Texture* targetTexture(RenderTarget* target) = 0;
    // Frames are drawn straight into the window. Asks that the next frame be drawn off-screen and then
    // shown, so readPixels has it exactly even where a window's contents are lost once shown (screenshots).
    virtual void keepNextFrame() {}
    // Reads the window's last frame as RGBA8, rows top to bottom: the kept frame when one was asked
    // for, else the window as it is (reliable on windows that keep their contents, like the offscreen one).
    virtual bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h) = 0;
    virtual int drawCallsLastFrame() const = 0;
};

// A renderer with no output: a base for renderers that only collect what nodes submit (render-texture
// capture, tests). Everything but drawTriangles does nothing.
class TriangleSink : public Renderer {
public:
    TriangleSink(int w, int h) : w_(w), h_(h) {}
    int outputWidth() const override { return w_; }
    int outputHeight() const override { return h_; }
    void beginFrame(Color4F) override {}
    void endFrame() override {}
    void setClip(const Rect&) override {}
    std::unique_ptr<RenderTarget> createTarget(int, int) override { return nullptr; }
    void setTarget(RenderTarget*, bool, Color4F) override {}
    Texture* targetTexture(RenderTarget*) override { return nullptr; }
    bool readPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    int drawCallsLastFrame() const override { return 0; }

private:
    int w_, h_;
};

}  // namespace gw
