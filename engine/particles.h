// Particle systems loaded from Particle Designer ".plist" files (gravity and radial emitters).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace gw {

struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;            // seconds, -1 = forever
    float emissionRate = 0;         // particles per second (maxParticles / lifespan)
    int emitterType = 0;            // 0 gravity, 1 radial
    float angle = 0, angleVar = 0;  // degrees
    float lifespan = 1, lifespanVar = 0;
    Vec2 sourcePosVar;
    Color4F startColor, startColorVar, endColor, endColorVar;
    float startSize = 0, startSizeVar = 0, endSize = -1, endSizeVar = 0;  // -1 = same as start
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    // gravity mode
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    // radial mode
    float maxRadius = 0, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    BlendFunc blend;
    std::string textureFileName;
    std::vector<uint8_t> texturePng;  // decoded from textureImageData (base64 of gzip of PNG)
};

// Parses a plist file's text; false when it is not a usable particle definition. A key whose value is
// no finite number within the key's range keeps its default, and problems gets a line naming it.
bool parseParticlePlist(const std::string& xml, ParticleConfig& out, std::string* error = nullptr,
                        std::vector<std::string>* problems = nullptr);

class ParticleSystem : public Node {
public:
    // Far above what any effect needs (a few a frame); a file whose particles live a microsecond
    // would otherwise make thousands a frame, each dead by the next.
    static constexpr int kMaxEmittedPerFrame = 1000;
    // A missing or broken file is logged once and gives an empty, harmless system.
    static Ptr<ParticleSystem> create(const std::string& plistFile);
    // Reads the files and names their images to the texture cache, so that systems made from them later
    // find their images decoded (see TextureCache::prefetch; nothing happens unless it decodes ahead).
    static void prefetch(const std::vector<std::string>& plistFiles);
    const char* typeName() const override { return "ParticleSystem"; }
    std::string textureName() const override { return file_; }

    void start();  // restart emission from zero (a running emission is replaced)
    void resetSystem() { start(); }
    void stopSystem();  // stops emitting; live particles finish their lives
    bool isActive() const { return active_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const ParticleConfig& config() const { return cfg_; }
    bool loaded() const { return loaded_; }
    // Forgets every parsed file (and every logged failure), so the next create() reads from disk again.
    static void purgeCachedConfigs();

    void update(float dt) override;
    void draw(Renderer& r, const DrawState& self) override;

private:
    struct Particle {
        Vec2 pos, start, dir;
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;
        Color4F color, deltaColor;
        float size, deltaSize, rotation, deltaRotation, life;
    };
    void emitOne();
    float randomMinus1To1();  // uniform in [-1, 1] from this system's own generator
    std::string file_;
    ParticleConfig cfg_;
    bool loaded_ = false;
    bool active_ = false;
    float elapsed_ = 0, emitCounter_ = 0;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;  // reused between frames
    std::shared_ptr<Texture> tex_;
    uint32_t rngState_ = 0;
};

}  // namespace gw
