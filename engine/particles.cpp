// Particle systems: the XML plist reader, the Particle Designer keys, emission, simulation and drawing.
#include "engine/particles.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/action.h"
#include "engine/asset_file.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/texture.h"

namespace gw {

namespace {

// ---- a small XML property-list reader ----

struct PlistValue {
    enum class Kind { String, Number, Bool, Dict, Array };
    Kind kind = Kind::String;
    std::string text;
    double number = 0;
    bool flag = false;
    std::vector<std::pair<std::string, PlistValue>> entries;  // dict, in file order
    std::vector<PlistValue> items;                            // array
};

class PlistReader {
public:
    explicit PlistReader(std::string_view xml) : s_(xml) {}

    bool read(PlistValue& root, std::string& error) {
        bool ok = readDocument(root);
        if (!ok) error = error_ + " (at byte " + std::to_string(pos_) + ")";
        return ok;
    }

private:
    // Nesting deeper than this is not a particle file; the limit keeps garbage from exhausting the stack.
    static constexpr int kMaxDepth = 32;

    std::string_view s_;
    size_t pos_ = 0;
    std::string error_;

    bool fail(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    bool startsWith(std::string_view t) const { return s_.substr(pos_, t.size()) == t; }
    void skipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }
    bool skipPast(std::string_view end) {
        size_t at = s_.find(end, pos_);
        if (at == std::string_view::npos) return fail("unterminated markup");
        pos_ = at + end.size();
        return true;
    }
    // Whitespace, the prolog, processing instructions, comments and the DOCTYPE between elements.
    bool skipMisc() {
        for (;;) {
            skipSpace();
            if (startsWith("<?")) {
                if (!skipPast("?>")) return false;
            } else if (startsWith("<!--")) {
                if (!skipPast("-->")) return false;
            } else if (startsWith("<!DOCTYPE") || startsWith("<!doctype")) {
                // An internal subset in brackets may hold '>' characters of its own.
                int bracket = 0;
                for (pos_ += 9; pos_ < s_.size(); ++pos_) {
                    char c = s_[pos_];
                    if (c == '[')
                        ++bracket;
                    else if (c == ']')
                        --bracket;
                    else if (c == '>' && bracket <= 0)
                        break;
                }
                if (pos_ >= s_.size()) return fail("unterminated DOCTYPE");
                ++pos_;
            } else {
                return true;
            }
        }
    }
    // Reads "<name attrs>" or "<name attrs/>".
    bool openTag(std::string& name, bool& selfClosing) {
        if (!skipMisc()) return false;
        if (pos_ >= s_.size() || s_[pos_] != '<' || startsWith("</")) return fail("expected an element");
        size_t start = ++pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) ++pos_;
        name.assign(s_.substr(start, pos_ - start));
        if (name.empty()) return fail("expected an element name");
        size_t close = s_.find('>', pos_);
        if (close == std::string_view::npos) return fail("unterminated tag <" + name + ">");
        selfClosing = close > pos_ && s_[close - 1] == '/';
        pos_ = close + 1;
        return true;
    }
    bool closeTag(const std::string& name) {
        skipMisc();
        std::string want = "</" + name;
        if (!startsWith(want)) return fail("expected </" + name + ">");
        pos_ += want.size();
        skipSpace();
        if (pos_ >= s_.size() || s_[pos_] != '>') return fail("expected </" + name + ">");
        ++pos_;
        return true;
    }
    // Character data up to the next tag, with the XML entities resolved.
    bool text(std::string& out) {
        size_t end = s_.find('<', pos_);
        if (end == std::string_view::npos) return fail("unterminated text");
        std::string_view raw = s_.substr(pos_, end - pos_);
        pos_ = end;
        out.clear();
        out.reserve(raw.size());
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            size_t semi = raw.find(';', i);
            if (semi == std::string_view::npos) return fail("unterminated entity");
            std::string_view ent = raw.substr(i + 1, semi - i - 1);
            if (ent == "amp")
                out += '&';
            else if (ent == "lt")
                out += '<';
            else if (ent == "gt")
                out += '>';
            else if (ent == "quot")
                out += '"';
            else if (ent == "apos")
                out += '\'';
            else if (ent.size() > 1 && ent[0] == '#') {
                bool hex = ent[1] == 'x' || ent[1] == 'X';
                std::string digits(ent.substr(hex ? 2 : 1));
                char* endp = nullptr;
                unsigned long code = std::strtoul(digits.c_str(), &endp, hex ? 16 : 10);
                if (digits.empty() || *endp || code == 0 || code > 0x7f) return fail("unsupported character reference");
                out += static_cast<char>(code);
            } else {
                return fail("unknown entity");
            }
            i = semi;
        }
        return true;
    }
    bool value(PlistValue& v, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        std::string name;
        bool empty = false;
        if (!openTag(name, empty)) return false;
        if (name == "dict") {
            v.kind = PlistValue::Kind::Dict;
            if (empty) return true;
            for (;;) {
                if (!skipMisc()) return false;
                if (startsWith("</")) return closeTag("dict");
                std::string keyTag;
                bool keyEmpty = false;
                if (!openTag(keyTag, keyEmpty)) return false;
                if (keyTag != "key") return fail("expected <key> in <dict>");
                std::string key;
                if (!keyEmpty && (!text(key) || !closeTag("key"))) return false;
                PlistValue item;
                if (!value(item, depth + 1)) return false;
                v.entries.emplace_back(std::move(key), std::move(item));
            }
        }
        if (name == "array") {
            v.kind = PlistValue::Kind::Array;
            if (empty) return true;
            for (;;) {
                if (!skipMisc()) return false;
                if (startsWith("</")) return closeTag("array");
                PlistValue item;
                if (!value(item, depth + 1)) return false;
                v.items.push_back(std::move(item));
            }
        }
        if (name == "true" || name == "false") {
            v.kind = PlistValue::Kind::Bool;
            v.flag = name == "true";
            v.number = v.flag ? 1 : 0;
            return empty || closeTag(name);
        }
        if (name == "string" || name == "data" || name == "date") {
            v.kind = PlistValue::Kind::String;
            return empty || (text(v.text) && closeTag(name));
        }
        if (name == "real" || name == "integer") {
            v.kind = PlistValue::Kind::Number;
            std::string t;
            if (empty || !text(t) || !closeTag(name)) return fail("expected a number in <" + name + ">");
            const char* b = t.c_str();
            char* e = nullptr;
            v.number = std::strtod(b, &e);
            while (*e == ' ' || *e == '\t' || *e == '\n' || *e == '\r') ++e;
            if (e == b || *e || !std::isfinite(v.number)) return fail("bad number \"" + t + "\"");
            return true;
        }
        return fail("unknown element <" + name + ">");
    }
    bool readDocument(PlistValue& root) {
        if (startsWith("\xEF\xBB\xBF")) pos_ += 3;  // a UTF-8 byte-order mark
        std::string name;
        bool empty = false;
        size_t mark = pos_;
        if (!openTag(name, empty)) return false;
        if (name == "plist") {
            if (empty) return fail("empty <plist>");
            if (!value(root, 0) || !closeTag("plist")) return false;
        } else {
            pos_ = mark;  // a bare top-level value without the <plist> wrapper
            if (!value(root, 0)) return false;
        }
        if (!skipMisc()) return false;
        if (pos_ != s_.size()) return fail("trailing content after the document");
        return true;
    }
};

// ---- embedded image: base64 of a gzip (or zlib) stream of a PNG ----

bool decodeBase64(std::string_view in, std::vector<uint8_t>& out) {
    auto sextet = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    out.clear();
    out.reserve(in.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    bool padded = false;
    for (char c : in) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        int v = sextet(c);
        if (v < 0 || padded) return false;  // a stray character, or data after the padding
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(acc >> bits));
        }
    }
    return !out.empty();
}

bool inflateAny(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    // A particle image is small; anything that inflates past this is not one.
    constexpr size_t kMaxImageBytes = 64u << 20;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;  // +32: accept a gzip or a zlib header
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    out.clear();
    int rc = Z_OK;
    while (rc == Z_OK) {
        size_t have = out.size();
        if (have >= kMaxImageBytes) break;
        out.resize(have + std::max<size_t>(in.size() * 2, 4096));
        zs.next_out = out.data() + have;
        zs.avail_out = static_cast<uInt>(out.size() - have);
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(out.size() - zs.avail_out);
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END;
}

bool isPng(const std::vector<uint8_t>& b) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

// ---- the Particle Designer keys ----

// The values a key may take; anything else (not finite, or outside) is a damaged file, not a design.
struct Range {
    float lo, hi;
};
constexpr Range kCount{0, 100000};  // particles
constexpr Range kEmitterType{0, 1};
constexpr Range kDuration{-1, 86400};     // seconds, -1 = forever
constexpr Range kLife{0, 3600};           // seconds
constexpr Range kLifeVar{-3600, 3600};    // seconds
constexpr Range kDegrees{-36000, 36000};  // angles and spins
constexpr Range kColour{0, 1};
constexpr Range kColourVar{-1, 1};
constexpr Range kStartSize{0, 8192};               // units
constexpr Range kFinishSize{-1, 8192};             // units, -1 = the start size
constexpr Range kSizeVar{-8192, 8192};             // units
constexpr Range kDistance{-100000, 100000};        // units: position variance, radii
constexpr Range kSpeed{-100000, 100000};           // units per second, degrees per second
constexpr Range kAcceleration{-1000000, 1000000};  // units per second squared
constexpr Range kBlendFactor{0, 0xFFFF};           // a GL blend factor

class Keys {
public:
    Keys(const PlistValue& dict, std::vector<std::string>* problems) : dict_(dict), problems_(problems) {}
    const PlistValue* find(std::string_view key) const {
        for (auto& [k, v] : dict_.entries)
            if (k == key) return &v;
        return nullptr;
    }
    // The key's number when it is present and within range, else the fallback (a present key that is
    // no usable number is noted as a problem).
    float num(std::string_view key, Range range, float fallback = 0) const {
        const PlistValue* v = find(key);
        if (!v) return fallback;
        double d = 0;
        if (!number(*v, d) || !std::isfinite(d) || d < range.lo || d > range.hi) {
            if (problems_) {
                char why[96];
                std::snprintf(why, sizeof why, " is not a number from %g to %g", range.lo, range.hi);
                problems_->push_back(std::string(key) + why);
            }
            return fallback;
        }
        return static_cast<float>(d);
    }
    // Editors disagree on the spelling of a few keys; the first one present wins.
    float num2(std::string_view a, std::string_view b, Range range, float fallback = 0) const {
        return find(a) ? num(a, range, fallback) : num(b, range, fallback);
    }
    std::string str(std::string_view key) const {
        const PlistValue* v = find(key);
        return v && v->kind == PlistValue::Kind::String ? v->text : std::string();
    }
    Color4F color(const std::string& prefix, Range range) const {
        return {num(prefix + "Red", range), num(prefix + "Green", range), num(prefix + "Blue", range),
                num(prefix + "Alpha", range)};
    }

private:
    // Numbers, booleans and strings that hold nothing but a number (editors write either).
    static bool number(const PlistValue& v, double& out) {
        if (v.kind == PlistValue::Kind::Number || v.kind == PlistValue::Kind::Bool) {
            out = v.number;
            return true;
        }
        if (v.kind != PlistValue::Kind::String) return false;
        const char* b = v.text.c_str();
        char* e = nullptr;
        out = std::strtod(b, &e);
        while (*e == ' ' || *e == '\t' || *e == '\n' || *e == '\r') ++e;
        return e != b && *e == '\0';
    }

    const PlistValue& dict_;
    std::vector<std::string>* problems_;
};

// ---- parsed files, shared by every system made from the same file ----

struct CachedConfig {
    bool ok = false;
    ParticleConfig cfg;
};

std::unordered_map<std::string, std::shared_ptr<const CachedConfig>>& configCache() {
    static std::unordered_map<std::string, std::shared_ptr<const CachedConfig>> cache;
    return cache;
}

std::shared_ptr<const CachedConfig> loadConfig(const std::string& file) {
    bool inAssetFolder = file.empty() || file[0] != '/';
    std::string path = inAssetFolder ? TextureCache::instance().fullPath(file) : file;
    auto& cache = configCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto entry = std::make_shared<CachedConfig>();
    std::vector<uint8_t> bytes;
    std::string error;
    std::vector<std::string> problems;
    if (AssetRead read = readAssetFile(path, bytes); read != AssetRead::Ok) {
        // A missing asset folder has been reported once for all its files.
        if (!inAssetFolder || !TextureCache::instance().searchPathMissing())
            logWarning("particle file \"%s\" cannot be read (%s)", file.c_str(), describe(read));
    } else if (!parseParticlePlist(std::string(bytes.begin(), bytes.end()), entry->cfg, &error, &problems)) {
        logWarning("particle file \"%s\" is not usable: %s", file.c_str(), error.c_str());
    } else {
        entry->ok = true;
        for (const std::string& problem : problems)
            logWarning("particle file \"%s\": %s; using its default", file.c_str(), problem.c_str());
    }
    cache.emplace(path, entry);  // a failure is remembered too, so it is reported once
    return entry;
}

// The image of a parsed file, from the texture cache.
TexturePtr imageOf(const std::string& plistFile, const ParticleConfig& cfg) {
    auto& textures = TextureCache::instance();
    if (!cfg.texturePng.empty()) return textures.fromPngBytes(plistFile + "#embedded", cfg.texturePng);
    return textures.get(cfg.textureFileName);
}

uint8_t toByte(float f) { return static_cast<uint8_t>(std::clamp(f * 255.f + 0.5f, 0.f, 255.f)); }

float clamp01(float f) { return std::clamp(f, 0.f, 1.f); }

constexpr float kDegToRad = static_cast<float>(M_PI) / 180.f;

}  // namespace

bool parseParticlePlist(const std::string& xml, ParticleConfig& out, std::string* error,
                        std::vector<std::string>* problems) {
    auto failWith = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    PlistValue root;
    std::string why;
    if (!PlistReader(xml).read(root, why)) return failWith(why);
    if (root.kind != PlistValue::Kind::Dict) return failWith("the top-level value is not a <dict>");
    if (problems) problems->clear();
    Keys k(root, problems);
    if (!k.find("maxParticles")) return failWith("no maxParticles key");
    // No default count makes a usable system: without a good one the whole file is unusable.
    constexpr float kNoCount = -1;
    float count = k.num("maxParticles", kCount, kNoCount);
    if (count == kNoCount) return failWith("maxParticles is out of range");

    ParticleConfig c;
    c.maxParticles = static_cast<int>(count);
    c.duration = k.num("duration", kDuration, -1);
    c.emitterType = static_cast<int>(k.num("emitterType", kEmitterType));
    c.angle = k.num("angle", kDegrees);
    c.angleVar = k.num("angleVariance", kDegrees);
    c.lifespan = k.num("particleLifespan", kLife, 1);
    c.lifespanVar = k.num("particleLifespanVariance", kLifeVar);
    c.emissionRate = c.lifespan > 0 ? c.maxParticles / c.lifespan : 0;
    c.sourcePosVar = {k.num("sourcePositionVariancex", kDistance), k.num("sourcePositionVariancey", kDistance)};
    c.startColor = k.color("startColor", kColour);
    c.startColorVar = k.color("startColorVariance", kColourVar);
    c.endColor = k.color("finishColor", kColour);
    c.endColorVar = k.color("finishColorVariance", kColourVar);
    c.startSize = k.num("startParticleSize", kStartSize);
    c.startSizeVar = k.num("startParticleSizeVariance", kSizeVar);
    c.endSize = k.num("finishParticleSize", kFinishSize, -1);
    c.endSizeVar = k.num2("finishParticleSizeVariance", "FinishParticleSizeVariance", kSizeVar);
    c.startSpin = k.num("rotationStart", kDegrees);
    c.startSpinVar = k.num("rotationStartVariance", kDegrees);
    c.endSpin = k.num("rotationEnd", kDegrees);
    c.endSpinVar = k.num("rotationEndVariance", kDegrees);
    c.gravity = {k.num("gravityx", kAcceleration), k.num("gravityy", kAcceleration)};
    c.speed = k.num("speed", kSpeed);
    c.speedVar = k.num("speedVariance", kSpeed);
    c.radialAccel = k.num("radialAcceleration", kAcceleration);
    c.radialAccelVar = k.num2("radialAccelVariance", "radialAccelerationVariance", kAcceleration);
    c.tangentialAccel = k.num("tangentialAcceleration", kAcceleration);
    c.tangentialAccelVar = k.num2("tangentialAccelVariance", "tangentialAccelerationVariance", kAcceleration);
    c.maxRadius = k.num("maxRadius", kDistance);
    c.maxRadiusVar = k.num("maxRadiusVariance", kDistance);
    c.minRadius = k.num("minRadius", kDistance);
    c.minRadiusVar = k.num("minRadiusVariance", kDistance);
    c.rotatePerSecond = k.num("rotatePerSecond", kSpeed);
    c.rotatePerSecondVar = k.num("rotatePerSecondVariance", kSpeed);
    c.blend = {static_cast<int>(k.num("blendFuncSource", kBlendFactor, kSrcAlpha)),
               static_cast<int>(k.num("blendFuncDestination", kBlendFactor, kOneMinusSrcAlpha))};
    c.textureFileName = k.str("textureFileName");
    std::string data = k.str("textureImageData");
    if (!data.empty()) {
        std::vector<uint8_t> packed;
        if (!decodeBase64(data, packed)) return failWith("textureImageData is not base64");
        if (isPng(packed)) {
            c.texturePng = std::move(packed);  // stored without compression
        } else if (!inflateAny(packed, c.texturePng) || !isPng(c.texturePng)) {
            return failWith("textureImageData is not a compressed PNG");
        }
    }
    out = std::move(c);
    return true;
}

// ---- the system ----

Ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    auto ps = std::make_shared<ParticleSystem>();
    ps->file_ = plistFile;
    auto entry = loadConfig(plistFile);
    if (entry->ok) {
        ps->cfg_ = entry->cfg;
        ps->loaded_ = true;
        ps->tex_ = imageOf(plistFile, ps->cfg_);
        ps->particles_.reserve(static_cast<size_t>(ps->cfg_.maxParticles));
        ps->start();
    }
    ps->scheduleUpdate();
    return ps;
}

void ParticleSystem::prefetch(const std::vector<std::string>& plistFiles) {
    if (!TextureCache::instance().decodesAhead()) return;
    for (const std::string& file : plistFiles)
        if (auto entry = loadConfig(file); entry->ok) imageOf(file, entry->cfg);
}

void ParticleSystem::purgeCachedConfigs() { configCache().clear(); }

void ParticleSystem::start() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    active_ = loaded_;
    // Each system draws from its own generator, seeded from the engine's: a fixed seed replays exactly.
    if (loaded_) rngState_ = static_cast<uint32_t>(randomInt(0, 1 << 30));
}

void ParticleSystem::stopSystem() { active_ = false; }

float ParticleSystem::randomMinus1To1() {
    // A Weyl sequence through a 32-bit avalanche mix: cheap, and identical on every platform.
    uint32_t z = (rngState_ += 0x9E3779B9u);
    z ^= z >> 16;
    z *= 0x85EBCA6Bu;
    z ^= z >> 13;
    z *= 0xC2B2AE35u;
    z ^= z >> 16;
    return static_cast<float>(z) / 4294967295.f * 2.f - 1.f;
}

void ParticleSystem::emitOne() {
    const ParticleConfig& c = cfg_;
    Particle p{};
    p.life = c.lifespan + c.lifespanVar * randomMinus1To1();
    p.start = {c.sourcePosVar.x * randomMinus1To1(), c.sourcePosVar.y * randomMinus1To1()};
    p.pos = p.start;

    auto colour = [&](const Color4F& base, const Color4F& var) {
        float r = clamp01(base.r + var.r * randomMinus1To1());
        float g = clamp01(base.g + var.g * randomMinus1To1());
        float b = clamp01(base.b + var.b * randomMinus1To1());
        float a = clamp01(base.a + var.a * randomMinus1To1());
        return Color4F{r, g, b, a};
    };
    Color4F from = colour(c.startColor, c.startColorVar);
    Color4F to = colour(c.endColor, c.endColorVar);
    float startSize = std::max(0.f, c.startSize + c.startSizeVar * randomMinus1To1());
    float endSize = c.endSize == -1 ? startSize : std::max(0.f, c.endSize + c.endSizeVar * randomMinus1To1());
    float startSpin = c.startSpin + c.startSpinVar * randomMinus1To1();
    float endSpin = c.endSpin + c.endSpinVar * randomMinus1To1();
    float angle = (c.angle + c.angleVar * randomMinus1To1()) * kDegToRad;

    if (c.emitterType == 1) {
        float startRadius = c.maxRadius + c.maxRadiusVar * randomMinus1To1();
        float endRadius = c.minRadius + c.minRadiusVar * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = p.life > 0 ? (endRadius - startRadius) / p.life : 0;
        p.angle = angle;
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * randomMinus1To1()) * kDegToRad;
        p.pos = p.start + Vec2{std::cos(angle), std::sin(angle)} * startRadius;
    } else {
        float speed = c.speed + c.speedVar * randomMinus1To1();
        p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVar * randomMinus1To1();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * randomMinus1To1();
    }
    if (p.life <= 0) return;  // a life of zero or less is never seen
    float inv = 1.f / p.life;
    p.color = from;
    p.deltaColor = {(to.r - from.r) * inv, (to.g - from.g) * inv, (to.b - from.b) * inv, (to.a - from.a) * inv};
    p.size = startSize;
    p.deltaSize = (endSize - startSize) * inv;
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) * inv;
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (!loaded_ || dt <= 0) return;
    const ParticleConfig& c = cfg_;

    // Age and move the live particles; the dead leave without disturbing the drawing order.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= kTimeEpsilon) continue;  // the same slack as action timing: 60 × 1/60 s is one second
        if (c.emitterType == 1) {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = p.start + Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
        } else {
            // Radial and tangential accelerations act along and across the line from the emitter.
            Vec2 radial;
            float len = p.pos.length();
            if (len > 0) radial = p.pos * (1.f / len);
            Vec2 tangential{-radial.y, radial.x};
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + c.gravity;
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);

    if (!active_) return;
    // Emission time of this frame, cut at the end of the emitter's duration.
    float emitTime = dt;
    if (c.duration != -1) emitTime = std::clamp(c.duration - elapsed_, 0.f, dt);
    elapsed_ += dt;
    if (c.emissionRate > 0) {
        // The fractional counter carries part-particles between frames; the small slack absorbs the
        // rounding of summed frame times (60 × 1/60 s must give a whole second's worth).
        emitCounter_ = std::min(emitCounter_ + emitTime * c.emissionRate, c.maxParticles + 1.f);
        int due = static_cast<int>(emitCounter_ + kTimeEpsilon);
        emitCounter_ = std::max(0.f, emitCounter_ - due);
        int room = c.maxParticles - static_cast<int>(particles_.size());
        int count = std::min({due, room, kMaxEmittedPerFrame});
        for (int n = 0; n < count; ++n) emitOne();
    }
    if (c.duration != -1 && elapsed_ >= c.duration - kTimeEpsilon) stopSystem();
}

void ParticleSystem::draw(Renderer& r, const DrawState& self) {
    if (particles_.empty()) return;
    vertices_.clear();
    vertices_.reserve(particles_.size() * 6);
    const Affine& m = self.toWindow;
    for (const Particle& p : particles_) {
        float half = p.size * 0.5f;
        if (half <= 0) continue;
        // Spin is clockwise in degrees, like node rotation.
        float rad = -p.rotation * kDegToRad;
        float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
        // Corners top-left, top-right, bottom-left, bottom-right (node space is y-up; image rows run down).
        Vec2 corner[4] = {m.apply(p.pos + Vec2{-cs - sn, -sn + cs}), m.apply(p.pos + Vec2{cs - sn, sn + cs}),
                          m.apply(p.pos + Vec2{-cs + sn, -sn - cs}), m.apply(p.pos + Vec2{cs + sn, sn - cs})};
        static const float us[4] = {0, 1, 0, 1}, vs[4] = {0, 0, 1, 1};
        uint8_t cr = toByte(clamp01(p.color.r) * self.color.r), cg = toByte(clamp01(p.color.g) * self.color.g),
                cb = toByte(clamp01(p.color.b) * self.color.b), ca = toByte(clamp01(p.color.a) * self.opacity);
        static const int order[6] = {0, 1, 2, 2, 1, 3};
        for (int k : order) vertices_.push_back({corner[k].x, corner[k].y, cr, cg, cb, ca, us[k], vs[k]});
    }
    if (vertices_.empty()) return;
    // Our images and vertex colours carry straight alpha; a source factor of one is meant for
    // premultiplied images, and source-alpha gives that look with straight ones.
    BlendFunc blend = cfg_.blend;
    if (blend.src == kOne) blend.src = kSrcAlpha;
    r.drawTriangles(tex_.get(), vertices_.data(), static_cast<int>(vertices_.size()), blend);
}

}  // namespace gw
