// A Renderer wrapper that passes every call on and keeps the frame's window-bound triangle lists with
// their clip rectangles, so the benchmark can replay the same frame with nothing of the engine around it.
#pragma once
#include <vector>

#include "engine/renderer.h"

struct CapturedBatch {
    gw::Texture* texture = nullptr;
    gw::BlendFunc blend;
    gw::Rect clip;  // window pixels; empty: unclipped
    std::vector<gw::Vertex> vertices;
};

class FrameCapture : public gw::Renderer {
public:
    explicit FrameCapture(gw::Renderer& inner) : inner_(inner) {}

    // Consecutive lists with the same texture, blend and clip are joined, as any batching backend would.
    const std::vector<CapturedBatch>& batches() const { return batches_; }
    int triangleCount() const;
    // Whether the frame also drew into render targets (those draws are not captured).
    bool usedTargets() const { return usedTargets_; }

    int outputWidth() const override { return inner_.outputWidth(); }
    int outputHeight() const override { return inner_.outputHeight(); }
    void beginFrame(gw::Color4F clear) override;
    void drawTriangles(gw::Texture* texture, const gw::Vertex* vertices, int count, gw::BlendFunc blend) override;
    void endFrame() override { inner_.endFrame(); }
    void setClip(const gw::Rect& pixels) override {
        clip_ = pixels;
        inner_.setClip(pixels);
    }
    std::unique_ptr<gw::RenderTarget> createTarget(int w, int h) override { return inner_.createTarget(w, h); }
    void setTarget(gw::RenderTarget* target, bool clear, gw::Color4F clearColor) override;
    gw::Texture* targetTexture(gw::RenderTarget* target) override { return inner_.targetTexture(target); }
    void keepNextFrame() override { inner_.keepNextFrame(); }
    bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h) override { return inner_.readPixels(rgba, w, h); }
    int drawCallsLastFrame() const override { return inner_.drawCallsLastFrame(); }

private:
    gw::Renderer& inner_;
    std::vector<CapturedBatch> batches_;
    gw::Rect clip_;
    bool toTarget_ = false;
    bool usedTargets_ = false;
};
