// Particle systems: plist reading, both texture forms, emission over time, restart, motion and drawing.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace fs = std::filesystem;
using namespace gw;

namespace {

// One step of the simulated clock. The expected counts and positions below are worked out from
// whole multiples of it: 60 steps are one second.
constexpr float kFrame = 1.f / 60;

// Keeps every triangle batch the system submits.
class RecordingRenderer : public TriangleSink {
public:
    RecordingRenderer() : TriangleSink(640, 1136) {}
    // The texture pointer is borrowed, so it may be followed only while the particle system or the
    // texture cache still holds the texture. The vertices are the recorder's own copy.
    struct Batch {
        Texture* texture;
        std::vector<Vertex> vertices;
        BlendFunc blend;
    };
    std::vector<Batch> batches;

    // Copies the vertices out of the caller's buffer, so a test can read them after draw() has
    // returned, whatever happens to that buffer next.
    void drawTriangles(Texture* t, const Vertex* v, int count, BlendFunc b) override {
        batches.push_back({t, std::vector<Vertex>(v, v + count), b});
    }
    // Counts since the recorder was made, as nothing clears the list between frames. The tests use
    // a new recorder for each drawing they examine.
    int drawCallsLastFrame() const override { return static_cast<int>(batches.size()); }
};

// Centres of the drawn quads (six vertices each); with an identity transform these are node positions.
std::vector<Vec2> quadCentres(const RecordingRenderer::Batch& b) {
    std::vector<Vec2> out;
    // Steps by whole quads; fewer than six vertices left over at the end are ignored instead of
    // being read past the end.
    for (size_t i = 0; i + 6 <= b.vertices.size(); i += 6) {
        Vec2 sum;
        // A quad is two triangles sharing a diagonal, so two opposite corners are counted twice
        // and the other two once. Either pair averages to the centre, so the mean of all six does
        // too, even for a rotated quad.
        for (size_t k = 0; k < 6; ++k) sum += Vec2{b.vertices[i + k].x, b.vertices[i + k].y};
        out.push_back(sum * (1.f / 6));
    }
    return out;
}

// ---- plist text built in the test ----

std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }
std::string integer(int v) { return "<integer>" + std::to_string(v) + "</integer>"; }
// Puts the text in as it is, without escaping, so callers must pass text that is already valid
// inside XML. Tests also use it to write a word where a number belongs.
std::string str(const std::string& s) { return "<string>" + s + "</string>"; }

using Entries = std::vector<std::pair<std::string, std::string>>;

// Values arrive as finished XML elements, which lets a test put a wrong type such as an empty dict
// under a key. Entries are written in the given order and a repeated key would appear twice;
// with() is the way to change a key without repeating it.
std::string plistText(const Entries& entries) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (auto& [k, v] : entries) s += "\t<key>" + k + "</key>\n\t" + v + "\n";
    return s + "</dict>\n</plist>\n";
}

// An emitter without any variance, white, size 10, so every particle is predictable.
Entries quietEmitter(int maxParticles, float lifespan) {
    // The emission rate follows from the two arguments: maxParticles / lifespan, so (100, 10)
    // emits 10 a second. A duration of -1 means forever and a finish size of -1 keeps the start
    // size. Speed, angle and gravity are left out and stay 0, so the particles rest at the origin
    // unless a test overrides them.
    return {{"maxParticles", integer(maxParticles)},
            {"duration", real(-1)},
            {"particleLifespan", real(lifespan)},
            {"startParticleSize", real(10)},
            {"finishParticleSize", real(-1)},
            {"startColorRed", real(1)},
            {"startColorGreen", real(1)},
            {"startColorBlue", real(1)},
            {"startColorAlpha", real(1)},
            {"finishColorRed", real(1)},
            {"finishColorGreen", real(1)},
            {"finishColorBlue", real(1)},
            {"finishColorAlpha", real(1)}};
}

// Takes the base list by value, so the same base can serve many cases. A key that is present is
// replaced in place, and one that is absent is appended, so the result has no new duplicates.
Entries with(Entries e, const Entries& overrides) {
    for (auto& [k, v] : overrides) {
        bool replaced = false;
        for (auto& entry : e)
            if (entry.first == k) entry.second = v, replaced = true;
        if (!replaced) e.emplace_back(k, v);
    }
    return e;
}

// ---- an in-memory PNG, compressed and encoded the way particle files embed it ----

void putChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    // PNG stores its integers with the high byte first, so the bytes are taken from the top shift
    // down.
    auto be32 = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<uint8_t>(v >> s));
    };
    be32(static_cast<uint32_t>(data.size()));
    // Marked after the length and before the type, because a PNG chunk's checksum covers the type
    // and the data but not the length field.
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    be32(static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// An RGBA image of w x h pixels, every pixel the given colour.
std::vector<uint8_t> solidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Only the low byte of width and height is filled in, so sizes above 255 would be cut short.
    // The rest of the header says 8 bits per channel, RGBA, and no interlacing.
    std::vector<uint8_t> ihdr = {0, 0, 0, static_cast<uint8_t>(w), 0, 0, 0, static_cast<uint8_t>(h), 8, 6, 0, 0, 0};
    putChunk(png, "IHDR", ihdr);
    // Each row is one filter byte followed by four bytes per pixel; a 3 x 5 image makes 5 * (1 +
    // 12) = 65 bytes before compression.
    std::vector<uint8_t> rows;
    for (int y = 0; y < h; ++y) {
        rows.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) rows.insert(rows.end(), {r, g, b, a});
    }
    // compressBound gives the worst case for the buffer; compress then overwrites size with the
    // length actually used. Without the resize that follows, the chunk would carry the unused tail
    // of the buffer.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> idat(size);
    compress(idat.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
    idat.resize(size);
    putChunk(png, "IDAT", idat);
    putChunk(png, "IEND", {});
    return png;
}

// windowBits 15 + 16 writes a gzip stream, plain 15 a zlib one.
std::vector<uint8_t> deflateBytes(const std::vector<uint8_t>& in, int windowBits) {
    // Zeroing the struct also leaves the allocator hooks null, which tells zlib to use its own.
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The whole stream is written by a single deflate call with Z_FINISH, so the buffer has to
    // hold the complete result at once, header and trailer included.
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(in.size())) + 32);
    // The cast is there because zlib declares its input pointer as non-const by default;
    // compressing does not write to the input.
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// Base64 with a line break every 64 characters, as editors write long data.
std::string base64(const std::vector<uint8_t>& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
        // Packs up to three bytes into 24 bits and cuts them into four groups of six. When bytes
        // run out the missing groups become "=": the single byte 0x41 gives 0x410000, whose first
        // two groups are both 16, hence "QQ==".
        uint32_t n = uint32_t(in[i]) << 16;
        if (i + 1 < in.size()) n |= uint32_t(in[i + 1]) << 8;
        if (i + 2 < in.size()) n |= in[i + 2];
        out += abc[(n >> 18) & 63];
        out += abc[(n >> 12) & 63];
        out += i + 1 < in.size() ? abc[(n >> 6) & 63] : '=';
        out += i + 2 < in.size() ? abc[n & 63] : '=';
        // The line break itself counts in out.size(), so a full line takes 65 characters: breaks
        // fall at lengths 64, 129, 194 and so on. This works because the text grows by four and 64
        // is a multiple of four.
        if (out.size() % 65 == 64) out += '\n';
    }
    return out;
}

// Captures warnings for the life of the fixture; every test starts with fresh caches and seed.
class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Parsed files and textures are kept in process-wide caches. Clearing them here keeps a
        // test from seeing results, or remembered failures, of the one before it.
        ParticleSystem::purgeCachedConfigs();
        TextureCache::instance().removeAll();
        // Set before the log sink is installed, because a missing folder is itself reported as a
        // warning and would otherwise be counted by the test.
        TextureCache::instance().setSearchPath(GW_TEST_DATA);
        randomSeed(7);
        // The sink captures this fixture, so it must not stay installed after the test; TearDown
        // puts back the one saved here. Messages of other levels are dropped while it is in place.
        oldSink_ = setLogSink([this](LogLevel level, const std::string&, const std::string& line) {
            if (level == LogLevel::Warning) warnings.push_back(line);
        });
        // Naming the folder after the running test keeps the files of different tests apart. It is
        // deleted before being created, so leftovers of an interrupted run do not count.
        dir_ = fs::path(::testing::TempDir()) /
               ("gw_particles_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Returns the global sink and caches to a neutral state first, then deletes the files that the
    // cached entries were read from.
    void TearDown() override {
        setLogSink(oldSink_);
        TextureCache::instance().removeAll();
        ParticleSystem::purgeCachedConfigs();
        fs::remove_all(dir_);
    }
    // Writes a file into this test's own folder and returns its absolute path.
    std::string writeFile(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned. Binary mode keeps the line ends as written.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    // Each call writes to a newly numbered file. Parsed files are cached by path, so reusing one
    // name within a test would bring back the settings of the first system.
    Ptr<ParticleSystem> systemFrom(const Entries& entries) {
        return ParticleSystem::create(writeFile("system" + std::to_string(++files_) + ".plist", plistText(entries)));
    }
    static void run(ParticleSystem& ps, int frames) {
        for (int i = 0; i < frames; ++i) ps.tick(kFrame);
    }
    // For systems expected to draw something. If there is no batch, the expectation fails and an
    // empty batch comes back, so callers still have to check the size before they index the
    // vertices. Tests of empty systems call draw() themselves.
    static RecordingRenderer::Batch drawn(ParticleSystem& ps, const DrawState& state = {}) {
        RecordingRenderer r;
        ps.draw(r, state);
        EXPECT_EQ(r.batches.size(), 1u) << "one batch per system";
        return r.batches.empty() ? RecordingRenderer::Batch{} : r.batches.front();
    }

    // Warnings since SetUp, in order. Tests that loop over cases clear it for each case, so that
    // the counts belong to that case alone.
    std::vector<std::string> warnings;

private:
    LogSink oldSink_;
    fs::path dir_;
    // Source of the unique file names in systemFrom; it starts at 0 again with each test, as each
    // has its own fixture and folder.
    int files_ = 0;
};

// ---- reading ----

TEST_F(ParticlesTest, ReadsEveryDesignerKey) {
    // A setting and its variance have different values throughout, so a parser that mixed the two
    // up would be caught. The keys that are not plain floats are checked one by one, the rest
    // through the two arrays below.
    Entries all = {{"maxParticles", integer(120)},
                   {"duration", real(0.75)},
                   {"emitterType", integer(1)},
                   {"angle", real(33)},
                   {"angleVariance", real(4)},
                   {"particleLifespan", real(1.5)},
                   {"particleLifespanVariance", real(0.25)},
                   {"sourcePositionVariancex", real(11)},
                   {"sourcePositionVariancey", real(12)},
                   {"startColorRed", real(0.1)},
                   {"startColorGreen", real(0.2)},
                   {"startColorBlue", real(0.3)},
                   {"startColorAlpha", real(0.4)},
                   {"startColorVarianceRed", real(0.01)},
                   {"startColorVarianceGreen", real(0.02)},
                   {"startColorVarianceBlue", real(0.03)},
                   {"startColorVarianceAlpha", real(0.04)},
                   {"finishColorRed", real(0.5)},
                   {"finishColorGreen", real(0.6)},
                   {"finishColorBlue", real(0.7)},
                   {"finishColorAlpha", real(0.8)},
                   {"finishColorVarianceRed", real(0.05)},
                   {"finishColorVarianceGreen", real(0.06)},
                   {"finishColorVarianceBlue", real(0.07)},
                   {"finishColorVarianceAlpha", real(0.08)},
                   {"startParticleSize", real(20)},
                   {"startParticleSizeVariance", real(2)},
                   {"finishParticleSize", real(40)},
                   {"finishParticleSizeVariance", real(3)},
                   {"rotationStart", real(10)},
                   {"rotationStartVariance", real(1)},
                   {"rotationEnd", real(90)},
                   {"rotationEndVariance", real(9)},
                   {"gravityx", real(5)},
                   {"gravityy", real(-6)},
                   {"speed", real(70)},
                   {"speedVariance", real(7)},
                   {"radialAcceleration", real(-8)},
                   {"radialAccelVariance", real(0.8)},
                   {"tangentialAcceleration", real(9)},
                   {"tangentialAccelVariance", real(0.9)},
                   {"maxRadius", real(100)},
                   {"maxRadiusVariance", real(10)},
                   {"minRadius", real(15)},
                   {"minRadiusVariance", real(1.5)},
                   {"rotatePerSecond", real(45)},
                   {"rotatePerSecondVariance", real(4.5)},
                   {"blendFuncSource", integer(1)},
                   {"blendFuncDestination", integer(771)},
                   {"textureFileName", str("spark.png")}};
    ParticleConfig c;
    std::string error;
    ASSERT_TRUE(parseParticlePlist(plistText(all), c, &error)) << error;
    EXPECT_EQ(c.maxParticles, 120);
    EXPECT_FLOAT_EQ(c.duration, 0.75f);
    EXPECT_EQ(c.emitterType, 1);
    EXPECT_FLOAT_EQ(c.emissionRate, 80.f);  // 120 particles over a 1.5 s life
    // Must stay in the same order as the expected array below. The static assertion only catches a
    // difference in length; a failure prints the index, for example field 22 is startSize,
    // expected to be 20.
    float got[] = {
        c.angle,           c.angleVar,           c.lifespan,      c.lifespanVar,   c.sourcePosVar.x,  c.sourcePosVar.y,
        c.startColor.r,    c.startColor.g,       c.startColor.b,  c.startColor.a,  c.startColorVar.r, c.startColorVar.g,
        c.startColorVar.b, c.startColorVar.a,    c.endColor.r,    c.endColor.g,    c.endColor.b,      c.endColor.a,
        c.endColorVar.r,   c.endColorVar.g,      c.endColorVar.b, c.endColorVar.a, c.startSize,       c.startSizeVar,
        c.endSize,         c.endSizeVar,         c.startSpin,     c.startSpinVar,  c.endSpin,         c.endSpinVar,
        c.gravity.x,       c.gravity.y,          c.speed,         c.speedVar,      c.radialAccel,     c.radialAccelVar,
        c.tangentialAccel, c.tangentialAccelVar, c.maxRadius,     c.maxRadiusVar,  c.minRadius,       c.minRadiusVar,
        c.rotatePerSecond, c.rotatePerSecondVar};
    float want[] = {33,   4,    1.5f, 0.25f, 11,    12,    0.1f,  0.2f, 0.3f, 0.4f, 0.01f, 0.02f, 0.03f, 0.04f, 0.5f,
                    0.6f, 0.7f, 0.8f, 0.05f, 0.06f, 0.07f, 0.08f, 20,   2,    40,   3,     10,    1,     90,    9,
                    5,    -6,   70,   7,     -8,    0.8f,  9,     0.9f, 100,  10,   15,    1.5f,  45,    4.5f};
    static_assert(std::size(got) == std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << "field " << i;
    // The file gives the blend factors as the OpenGL numbers 1 and 771, which have to arrive as
    // the engine's own constants.
    EXPECT_EQ(c.blend, (BlendFunc{kOne, kOneMinusSrcAlpha}));
    EXPECT_EQ(c.textureFileName, "spark.png");
    // Only a file name was given, so no embedded image may appear.
    EXPECT_TRUE(c.texturePng.empty());
}

TEST_F(ParticlesTest, DefaultsAndAlternativeSpellings) {
    ParticleConfig c;
    // The count is written as a real here, not as an integer; both element types must be accepted
    // for it.
    ASSERT_TRUE(parseParticlePlist(plistText({{"maxParticles", real(10)}}), c));
    EXPECT_EQ(c.maxParticles, 10);
    EXPECT_FLOAT_EQ(c.duration, -1);  // forever
    EXPECT_FLOAT_EQ(c.endSize, -1);   // keeps the start size
    EXPECT_EQ(c.blend, BlendFunc::alpha());

    // Other key names found for the same settings: the full word "Acceleration" in the variances,
    // and a capital F. The member pointer names the field each one has to end up in.
    struct Case {
        const char* key;
        float ParticleConfig::*field;
    } cases[] = {
        {"radialAccelerationVariance", &ParticleConfig::radialAccelVar},
        {"tangentialAccelerationVariance", &ParticleConfig::tangentialAccelVar},
        {"FinishParticleSizeVariance", &ParticleConfig::endSizeVar},
    };
    // The count is included in each file because a config without it is refused, which would hide
    // whether the spelling was understood.
    for (auto& tc : cases) {
        ParticleConfig d;
        ASSERT_TRUE(parseParticlePlist(plistText({{"maxParticles", integer(1)}, {tc.key, real(2.5)}}), d)) << tc.key;
        EXPECT_FLOAT_EQ(d.*tc.field, 2.5f) << tc.key;
    }
}

TEST_F(ParticlesTest, ToleratesLayoutCommentsAndEntities) {
    // Legal but unusual XML in one text: a byte order mark, single quotes, mixed line ends,
    // comments between elements, a DOCTYPE with a ">" inside its brackets, and unknown keys
    // holding arrays and nested dicts that must be skipped whole.
    std::string xml =
        "\xEF\xBB\xBF<?xml version='1.0'?>\r\n<!-- made by hand -->\n"
        "<!DOCTYPE plist [ <!ENTITY x \"y\"> ]>\n<plist version=\"1.0\"><dict  >"
        "<key>maxParticles</key>\n\n   <integer> 7 </integer><!-- inline -->"
        "<key>textureFileName</key><string>a &amp; b &lt;c&gt;&#65;.png</string>"
        "<key>flags</key><array><true/><false></false><string/></array>"
        "<key>nested</key><dict><key>x</key><real>1e2</real></dict>"
        "<key>empty</key><dict/>"
        "</dict></plist>\n\n";
    ParticleConfig c;
    std::string error;
    ASSERT_TRUE(parseParticlePlist(xml, c, &error)) << error;
    // The spaces around " 7 " must be trimmed. In the file name below, the named entities become
    // &, < and >, and &#65; becomes the letter A.
    EXPECT_EQ(c.maxParticles, 7);
    EXPECT_EQ(c.textureFileName, "a & b <c>A.png");
}

TEST_F(ParticlesTest, RejectsMalformedInput) {
    // Two hundred arrays opened and never closed. The text is both deeply nested and incomplete,
    // so the check at the end asks only that it is refused, not for which reason.
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "<array>";
    // Three groups: text that is not XML, XML that does not form a plist with a dict at its root,
    // and a well-formed plist without a usable particle count. A bad count is fatal because there
    // is no default for it, unlike other numbers.
    const char* cases[] = {
        "",
        "not xml at all",
        "\x89PNG\r\n\x1a\n garbage",
        "<plist><dict><key>maxParticles</key><integer>5</integer>",  // unclosed
        "<plist><dict><key>maxParticles</key></dict></plist>",       // key without value
        "<plist><dict><integer>5</integer></dict></plist>",          // value without key
        "<plist><dict><key>maxParticles</key><real>five</real></dict></plist>",
        "<plist><dict><key>maxParticles</key><real>5</real></dict></plist> trailing",
        "<plist><dict><key>maxParticles</key><real>5</real></array></plist>",  // mismatched close
        "<plist><array><integer>5</integer></array></plist>",                  // not a dict
        "<plist><dict><key>speed</key><real>5</real></dict></plist>",          // no particle count
        "<plist><dict><key>maxParticles</key><real>1e12</real></dict></plist>",
        "<plist><dict><key>maxParticles</key><real>-3</real></dict></plist>",
        "<plist><dict><key>maxParticles</key><real>nan</real></dict></plist>",
        "<plist><dict><key>maxParticles</key><real>1</real><key>n</key><string>&bogus;</string></dict></plist>",
        "<plist><dict><key>maxParticles</key><real>1</real><key>x</key><widget>1</widget></dict></plist>",
        "<!-- never closed <plist>",
    };
    for (const char* xml : cases) {
        ParticleConfig c;
        std::string error;
        // Both halves matter to a caller: the false result, and a message to log with it.
        EXPECT_FALSE(parseParticlePlist(xml, c, &error)) << xml;
        EXPECT_FALSE(error.empty()) << xml;
    }
    ParticleConfig c;
    // Here no error string is passed, so the parser must also manage to fail without having
    // somewhere to put its message.
    EXPECT_FALSE(parseParticlePlist("<plist>" + deep, c));
}

TEST_F(ParticlesTest, RejectsBrokenEmbeddedImages) {
    std::vector<uint8_t> png = solidPng(2, 2, 1, 2, 3, 4);
    // Half of a valid gzip stream: the base64 and the gzip header are fine, and the fault shows
    // only when the data ends too early.
    std::vector<uint8_t> truncated = deflateBytes(png, 15 + 16);
    truncated.resize(truncated.size() / 2);
    // Sixty-four times the letter A, which starts neither a gzip nor a zlib stream nor a PNG. It
    // is used compressed and uncompressed, to fail at two different steps.
    std::vector<uint8_t> notAnImage(64, 0x41);
    std::string cases[] = {
        "!!not base64!!",
        base64(truncated),
        base64(deflateBytes(notAnImage, 15 + 16)),  // inflates fine, but is no PNG
        base64(notAnImage),
    };
    // Each case damages a different step of base64, inflate and image check. A broken embedded
    // image makes the whole parse fail, whereas a damaged number only falls back to its default.
    for (auto& data : cases) {
        ParticleConfig c;
        std::string error;
        EXPECT_FALSE(
            parseParticlePlist(plistText({{"maxParticles", integer(1)}, {"textureImageData", str(data)}}), c, &error))
            << data;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(ParticlesTest, DamagedNumbersKeepTheirDefaultsWithOneWarningNamingFileAndKey) {
    // One case per kind of damage: not a number, infinite, trailing text, out of range, or the
    // wrong element type. A null field means that only the warning and the loaded state are
    // compared.
    struct Case {
        const char* key;
        std::string value;             // as written in the file
        float ParticleConfig::*field;  // null: not a single float field
        float expected;
    } cases[] = {
        {"maxParticles", str("nan"), nullptr, 0},
        {"maxParticles", str("inf"), nullptr, 0},
        {"maxParticles", str("1e12"), nullptr, 0},
        {"speed", str("nan"), &ParticleConfig::speed, 0},
        {"speed", str("12 apples"), &ParticleConfig::speed, 0},
        {"particleLifespan", str("inf"), &ParticleConfig::lifespan, 1},
        {"particleLifespan", real(-3), &ParticleConfig::lifespan, 1},
        {"duration", str("-inf"), &ParticleConfig::duration, -1},
        {"startParticleSize", real(1e30), &ParticleConfig::startSize, 0},
        {"finishParticleSize", str("NaN"), &ParticleConfig::endSize, -1},
        {"gravityy", "<dict/>", nullptr, 0},
        {"angle", str("-nan"), &ParticleConfig::angle, 0},
        {"sourcePositionVariancex", real(1e9), nullptr, 0},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(std::string(tc.key) + " = " + tc.value);
        warnings.clear();
        // The count has no usable default: without a good one the file gives an empty system.
        bool isCount = std::string(tc.key) == "maxParticles";
        // The address of tc minus the start of the array is the index of the case, used to give
        // each file its own name. With a shared name the cached first file would be returned and
        // no new warning would be logged.
        std::string path = writeFile("damaged_" + std::to_string(&tc - cases) + ".plist",
                                     plistText(with(quietEmitter(10, 1), {{tc.key, tc.value}})));
        auto ps = ParticleSystem::create(path);
        ASSERT_EQ(warnings.size(), 1u);
        // The warning must name both the file and the key, so that someone reading the log can
        // find the damaged value.
        EXPECT_NE(warnings[0].find(fs::path(path).filename().string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(tc.key), std::string::npos) << warnings[0];
        // Only a bad count leaves the system unloaded; for the other keys it loads with the
        // default in place of the damaged value.
        EXPECT_EQ(ps->loaded(), !isCount);
        if (tc.field) {
            EXPECT_FLOAT_EQ(ps->config().*tc.field, tc.expected);
        }
        // Whatever the damage, the system runs and draws without taking the game down.
        run(*ps, 60);
        RecordingRenderer r;
        ps->draw(r, {});
        // Loops over whatever was drawn instead of using drawn(), because the cases with a bad
        // count submit no batch at all.
        for (auto& b : r.batches) {
            for (auto& v : b.vertices) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        }
    }
    // Other keys of a damaged file keep their values.
    ParticleConfig c;
    // Calls the parser directly: the problems come back as a list and the error pointer may be
    // null. The lifespan of 2 differs from the default of 1, so it shows that the good value was
    // kept and not reset.
    std::vector<std::string> problems;
    ASSERT_TRUE(parseParticlePlist(plistText(with(quietEmitter(10, 2), {{"speed", str("nan")}, {"angle", real(45)}})),
                                   c, nullptr, &problems));
    EXPECT_FLOAT_EQ(c.lifespan, 2);
    EXPECT_FLOAT_EQ(c.angle, 45);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("speed"), std::string::npos);
}

// ---- the two texture forms ----

TEST_F(ParticlesTest, TextureByFileName) {
    // A bare name, looked up in the search path that SetUp pointed at the test data.
    auto ps = ParticleSystem::create("particle_file_texture.plist");
    ASSERT_TRUE(ps->loaded());
    EXPECT_EQ(ps->config().textureFileName, "particle_dot.png");
    run(*ps, 30);
    ASSERT_GT(ps->particleCount(), 0);
    auto batch = drawn(*ps);
    ASSERT_NE(batch.texture, nullptr);
    // Compares addresses, not contents: the system must use the cache's own texture instead of
    // loading a second copy.
    EXPECT_EQ(batch.texture, TextureCache::instance().get("particle_dot.png").get());
    EXPECT_FALSE(batch.texture->isPlaceholder());
    EXPECT_EQ(batch.texture->width(), 4);
    EXPECT_EQ(batch.blend, BlendFunc::additive());
    // The streamed text is evaluated only when the expectation fails, and then the list has at
    // least one entry, so front() is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ParticlesTest, EmbeddedTextureGzipOrZlib) {
    // The sides differ, so exchanged width and height would be noticed, and the four channel
    // values differ, so a wrong channel order would be too.
    std::vector<uint8_t> png = solidPng(3, 5, 200, 100, 50, 255);
    struct Case {
        const char* name;
        int windowBits;
    } cases[] = {{"gzip", 15 + 16}, {"zlib", 15}};
    for (auto& tc : cases) {
        // A file name that does not exist beside it: the embedded image must win.
        std::string path =
            writeFile(std::string(tc.name) + ".plist",
                      plistText(with(quietEmitter(10, 1),
                                     {{"textureFileName", str("nowhere.png")},
                                      {"textureImageData", str(base64(deflateBytes(png, tc.windowBits)))}})));
        auto ps = ParticleSystem::create(path);
        ASSERT_TRUE(ps->loaded()) << tc.name;
        // The config holds the PNG file after base64 and inflate have been undone, still encoded
        // as a PNG; turning it into pixels is checked further down.
        EXPECT_EQ(ps->config().texturePng, png) << tc.name;
        run(*ps, 30);
        auto batch = drawn(*ps);
        ASSERT_NE(batch.texture, nullptr) << tc.name;
        // An embedded image has no file name of its own, so it is named after its plist. The full
        // path in the name keeps the images of the two files apart.
        EXPECT_EQ(batch.texture->name(), path + "#embedded");
        EXPECT_EQ(batch.texture->width(), 3);
        EXPECT_EQ(batch.texture->height(), 5);
        const std::vector<uint8_t>& px = batch.texture->pixels();
        // Three by five pixels at four bytes each, 60 bytes. The assertion has to come before the
        // first pixel is read.
        ASSERT_EQ(px.size(), 3u * 5 * 4);
        EXPECT_EQ(std::vector<uint8_t>(px.begin(), px.begin() + 4), (std::vector<uint8_t>{200, 100, 50, 255}));
        EXPECT_FALSE(batch.texture->isPlaceholder());
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// ---- broken files ----

TEST_F(ParticlesTest, BrokenFileGivesEmptySystemLoggedOnce) {
    // Three ways to fail: no such file, a file that cannot be parsed, and valid markup that is not
    // a plist.
    struct Case {
        std::string file;
    } cases[] = {
        {"no_such_file.plist"}, {"particle_garbage.plist"}, {writeFile("html.plist", "<html><body>404</body></html>")}};
    for (auto& tc : cases) {
        warnings.clear();
        // Two systems come from the same broken file. Together they may log one warning, so the
        // failure has to be remembered as well as a success would be.
        auto a = ParticleSystem::create(tc.file);
        auto b = ParticleSystem::create(tc.file);
        // An empty system must accept the whole life cycle without effect: start() may not
        // activate it, two seconds of ticks emit nothing, and drawing submits no batch. Game code
        // can then use it without asking whether it loaded.
        for (auto& ps : {a, b}) {
            EXPECT_FALSE(ps->loaded()) << tc.file;
            EXPECT_FALSE(ps->isActive());
            ps->start();
            run(*ps, 120);
            ps->stopSystem();
            EXPECT_EQ(ps->particleCount(), 0);
            RecordingRenderer r;
            ps->draw(r, {});
            EXPECT_TRUE(r.batches.empty());
        }
        ASSERT_EQ(warnings.size(), 1u) << tc.file;
        std::string shortName = fs::path(tc.file).filename().string();
        EXPECT_NE(warnings[0].find(shortName), std::string::npos) << warnings[0];
    }
}

TEST_F(ParticlesTest, FilesOfAMissingAssetFolderAreNotReportedOneByOne) {
    // Warns once about the folder. The three files below must still give unloaded systems but add
    // no warnings of their own, which the unchanged count at the end confirms.
    TextureCache::instance().setSearchPath((fs::path(::testing::TempDir()) / "gw-no-asset-folder").string());
    ASSERT_EQ(warnings.size(), 1u) << "the folder itself is reported";
    for (const char* file : {"BGParticle.plist", "ToolCompleteParticle.plist", "MixParticle.plist"})
        EXPECT_FALSE(ParticleSystem::create(file)->loaded()) << file;
    EXPECT_EQ(warnings.size(), 1u) << warnings.back();
}

TEST_F(ParticlesTest, EachFileIsParsedOnce) {
    std::string path = writeFile("cached.plist", plistText(quietEmitter(10, 1)));
    EXPECT_EQ(ParticleSystem::create(path)->config().maxParticles, 10);
    // Overwrites the same path with a different count. The next system still reports 10, and only
    // after the cache is purged is the file read again, giving 99. A change on disk is not noticed
    // by itself.
    writeFile("cached.plist", plistText(quietEmitter(99, 1)));
    EXPECT_EQ(ParticleSystem::create(path)->config().maxParticles, 10) << "the parsed file is reused";
    ParticleSystem::purgeCachedConfigs();
    EXPECT_EQ(ParticleSystem::create(path)->config().maxParticles, 99);
}

// ---- emission ----

TEST_F(ParticlesTest, EmissionCountsOverTime) {
    // The rate is maxParticles / lifespan. With 100 and 10 that is 10 a second, so 0.5 s of
    // emission leaves 5. With 5 and 2 it is 2.5 a second: 2 whole particles after one second, and
    // 5 after two, because the half left over is carried on. Frame counts are chosen so that no
    // particle dies before the check.
    struct Case {
        int maxParticles;
        float lifespan, duration;
        int frames;
        int expected;
        bool activeAfter;
    } cases[] = {
        // 10 per second, forever: one second, two seconds.
        {100, 10, -1, 60, 10, true},
        {100, 10, -1, 120, 20, true},
        // Fractional rate: 2.5 per second carries the part-particles over.
        {5, 2, -1, 60, 2, true},
        {5, 2, -1, 120, 5, true},
        // A duration stops the emission; the live particles stay.
        {100, 10, 1, 60, 10, false},
        {100, 10, 1, 180, 10, false},
        {100, 10, 0.5f, 45, 5, false},
    };
    for (auto& tc : cases) {
        auto ps = systemFrom(with(quietEmitter(tc.maxParticles, tc.lifespan), {{"duration", real(tc.duration)}}));
        run(*ps, tc.frames);
        SCOPED_TRACE(testing::Message() << "max " << tc.maxParticles << " life " << tc.lifespan << " duration "
                                        << tc.duration << " frames " << tc.frames);
        EXPECT_EQ(ps->particleCount(), tc.expected);
        EXPECT_EQ(ps->isActive(), tc.activeAfter);
    }
}

TEST_F(ParticlesTest, NeverMoreThanMaxParticles) {
    // Ten a second for a one-second life, but half of them live longer than the rate assumes.
    auto ps = systemFrom(with(quietEmitter(10, 1), {{"particleLifespanVariance", real(0.5)}}));
    // Lives range from 0.5 to 1.5 s at ten a second, so at times the rate asks for more than ten
    // at once. Tracking the highest count shows that the limit was really reached; without that,
    // the check in the loop could pass for a system that hardly emits.
    int most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        ps->tick(kFrame);
        most = std::max(most, ps->particleCount());
        ASSERT_LE(ps->particleCount(), 10) << "frame " << frame;
    }
    EXPECT_EQ(most, 10);
}

TEST_F(ParticlesTest, ParticlesEmittedInOneFrameAreCapped) {
    // A microsecond's life asks for a hundred thousand particles every frame, each dead by the next.
    auto ps = systemFrom(quietEmitter(100000, 1e-6f));
    // Particles of the previous frame are long dead at the next tick, so the count after a tick is
    // what that tick emitted. It can therefore be compared directly with the limit per frame.
    for (int frame = 0; frame < 10; ++frame) {
        ps->tick(kFrame);
        ASSERT_LE(ps->particleCount(), ParticleSystem::kMaxEmittedPerFrame) << "frame " << frame;
    }
    // New particles must still be there after the tick that made them, even though their life is
    // far shorter than a frame.
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticlesTest, ParticlesDieAfterTheirLifespan) {
    // After 30 frames 50 have been emitted. At 1.25 s those from the first 0.25 s, 25 of them, are
    // older than one second and gone. At 1.75 s even the last, emitted at 0.5 s, has passed its
    // life.
    auto ps = systemFrom(with(quietEmitter(100, 1), {{"duration", real(0.5)}}));  // 100 per second for 0.5 s
    run(*ps, 30);
    EXPECT_EQ(ps->particleCount(), 50);
    run(*ps, 45);  // 1.25 s: the first quarter second's particles are gone
    EXPECT_EQ(ps->particleCount(), 25);
    run(*ps, 30);
    EXPECT_EQ(ps->particleCount(), 0);
    RecordingRenderer r;
    ps->draw(r, {});
    EXPECT_TRUE(r.batches.empty());
}

TEST_F(ParticlesTest, RestartReplacesTheEmission) {
    // Ten a second for one second, with a life long enough that none dies during the test. The
    // counts therefore show emission alone.
    auto ps = systemFrom(with(quietEmitter(100, 10), {{"duration", real(1)}}));
    run(*ps, 90);
    ASSERT_EQ(ps->particleCount(), 10);
    ASSERT_FALSE(ps->isActive());

    ps->start();
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->particleCount(), 0) << "the old particles go";
    run(*ps, 30);
    EXPECT_EQ(ps->particleCount(), 5);
    // Half a second into the second run. If the old particles stayed the final count would be 15,
    // and if the duration were not reset emission would end after another half second with 5. Only
    // a full restart gives 10.
    ps->resetSystem();  // mid-emission: the duration counts from zero again
    run(*ps, 60);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_FALSE(ps->isActive());
}

TEST_F(ParticlesTest, StopKeepsLiveParticles) {
    // A hundred a second with a one-second life. At 0.75 s the oldest is still under one second,
    // so all 50 remain. At 1.75 s the youngest, emitted just before the stop, is about 1.25 s old,
    // so none is left.
    auto ps = systemFrom(quietEmitter(100, 1));
    run(*ps, 30);
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->particleCount(), 50);
    run(*ps, 15);
    EXPECT_EQ(ps->particleCount(), 50) << "no new ones, none old enough to die";
    run(*ps, 60);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
    // Variance on angle, speed, position, size and colour makes the result depend on many random
    // draws, so a change in their order or number would show in the vertices.
    auto noisy = with(quietEmitter(200, 1), {{"angleVariance", real(180)},
                                             {"speed", real(80)},
                                             {"speedVariance", real(40)},
                                             {"sourcePositionVariancex", real(30)},
                                             {"startParticleSizeVariance", real(5)},
                                             {"startColorVarianceRed", real(0.5)}});
    // Reseeds the shared generator before the system is created, so each sample is independent of
    // the ones before it. Twenty frames at 200 a second give a good number of particles to
    // compare.
    auto sample = [&](uint32_t seed) {
        randomSeed(seed);
        auto ps = systemFrom(noisy);
        run(*ps, 20);
        return drawn(*ps).vertices;
    };
    auto a = sample(42), b = sample(42), c = sample(43);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    bool same = true, differs = false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Exact comparison on purpose: the same seed has to repeat the same arithmetic to the last
        // bit, not just come close.
        same = same && a[i].x == b[i].x && a[i].y == b[i].y && a[i].r == b[i].r;
        // The other seed may give fewer vertices. A missing one counts as a difference, and
        // testing the size first keeps the index within range.
        differs = differs || i >= c.size() || a[i].x != c[i].x;
    }
    EXPECT_TRUE(same);
    EXPECT_TRUE(differs);
}

// ---- motion ----

// One particle a second with a two-second life: the first appears after 60 frames, and 30 frames
// later it is exactly half a second old.
Vec2 halfSecondOldParticle(ParticleSystem& ps) {
    for (int i = 0; i < 90; ++i) ps.tick(kFrame);
    // The second particle is due only after 120 frames, so exactly one may exist and there is no
    // doubt which one is measured.
    EXPECT_EQ(ps.particleCount(), 1);
    RecordingRenderer r;
    ps.draw(r, {});
    // With nothing drawn the origin is returned, so the caller's comparison fails with its message
    // instead of reading an empty list.
    if (r.batches.empty()) return {};
    auto centres = quadCentres(r.batches.front());
    return centres.empty() ? Vec2{} : centres.front();
}

TEST_F(ParticlesTest, GravityModeMotion) {
    // Expected positions are v * t + a * t * t / 2 at t = 0.5. Thrown up: 100 * 0.5 - 200 * 0.25 /
    // 2 = 25. Wind: 80 * 0.25 / 2 = 10. Radial: 50 plus or minus 12.5. Motion advances in whole
    // frames, not by the exact formula, so the accelerated cases have wider tolerances than the
    // straight ones.
    struct Case {
        const char* what;
        Entries settings;
        Vec2 expected;  // design units after 0.5 s
        float tolerance;
    } cases[] = {
        {"straight right", {{"speed", real(100)}, {"angle", real(0)}}, {50, 0}, 0.01f},
        {"straight up", {{"speed", real(100)}, {"angle", real(90)}}, {0, 50}, 0.01f},
        {"thrown up, falling back",
         {{"speed", real(100)}, {"angle", real(90)}, {"gravityy", real(-200)}},
         {0, 25},
         1.f},
        {"sideways wind", {{"gravityx", real(80)}}, {10, 0}, 0.5f},
        {"pushed out along the radius",
         {{"speed", real(100)}, {"angle", real(0)}, {"radialAcceleration", real(100)}},
         {62.5f, 0},
         1.f},
        {"pulled in along the radius",
         {{"speed", real(100)}, {"angle", real(0)}, {"radialAcceleration", real(-100)}},
         {37.5f, 0},
         1.f},
        {"turned anticlockwise",
         {{"speed", real(100)}, {"angle", real(0)}, {"tangentialAcceleration", real(100)}},
         {49, 12},
         2.f},
    };
    for (auto& tc : cases) {
        // Two particles over a two-second life is the one-a-second rate that halfSecondOldParticle
        // relies on.
        auto ps = systemFrom(with(quietEmitter(2, 2), tc.settings));
        Vec2 p = halfSecondOldParticle(*ps);
        EXPECT_NEAR(p.x, tc.expected.x, tc.tolerance) << tc.what;
        EXPECT_NEAR(p.y, tc.expected.y, tc.tolerance) << tc.what;
    }
}

TEST_F(ParticlesTest, RadialModeMotion) {
    // At 0.5 s a quarter of the two-second life has passed, and the radius has covered a quarter
    // of its way: 100 towards 0 gives 75, 20 towards 100 gives 40. The angle moves by half of
    // rotatePerSecond: 0 + 45, 180 - 45 = 135, and 0 + 180.
    struct Case {
        const char* what;
        Entries settings;
        float radius, angleDegrees;  // after 0.5 s
    } cases[] = {
        // From 100 to 0 over a 2 s life, a quarter turn per second.
        {"spiral in", {{"maxRadius", real(100)}, {"minRadius", real(0)}, {"rotatePerSecond", real(90)}}, 75, 45},
        {"spiral out",
         {{"maxRadius", real(20)}, {"minRadius", real(100)}, {"rotatePerSecond", real(-90)}, {"angle", real(180)}},
         40,
         135},
        {"circle", {{"maxRadius", real(50)}, {"minRadius", real(50)}, {"rotatePerSecond", real(360)}}, 50, 180},
    };
    for (auto& tc : cases) {
        // The inner call merges the radial emitter type with the settings of the case, the outer
        // one lays the result over the quiet emitter.
        auto ps = systemFrom(with(quietEmitter(2, 2), with({{"emitterType", integer(1)}}, tc.settings)));
        Vec2 p = halfSecondOldParticle(*ps);
        float a = tc.angleDegrees * static_cast<float>(M_PI) / 180;
        // The distance from the emitter is checked apart from x and y, so a failure tells a wrong
        // radius from a wrong angle.
        EXPECT_NEAR(p.length(), tc.radius, 0.05f) << tc.what;
        EXPECT_NEAR(p.x, tc.radius * std::cos(a), 0.05f) << tc.what;
        EXPECT_NEAR(p.y, tc.radius * std::sin(a), 0.05f) << tc.what;
    }
}

// ---- looks over a lifetime ----

TEST_F(ParticlesTest, ColourSizeAndSpinFollowTheLife) {
    // Halfway, each value is the mean of start and end. Red from 1 to 0 gives 127.5, stored as
    // 128, with a tolerance of one for rounding. Sizes 10 to 30 give 20, and 16 to 0 give 8. A
    // finish size of -1 is not an end value to move towards: the size stays at 12.
    struct Case {
        const char* what;
        Entries settings;
        uint8_t r, g, b, a;  // halfway through the life
        float size;
    } cases[] = {
        {"red to transparent blue, growing",
         {{"startColorRed", real(1)},
          {"startColorGreen", real(0)},
          {"startColorBlue", real(0)},
          {"finishColorRed", real(0)},
          {"finishColorGreen", real(0)},
          {"finishColorBlue", real(1)},
          {"finishColorAlpha", real(0)},
          {"startParticleSize", real(10)},
          {"finishParticleSize", real(30)}},
         128,
         0,
         128,
         128,
         20},
        {"size kept by -1",
         {{"startParticleSize", real(12)}, {"finishParticleSize", real(-1)}},
         255,
         255,
         255,
         255,
         12},
        {"shrinking to nothing",
         {{"startParticleSize", real(16)}, {"finishParticleSize", real(0)}},
         255,
         255,
         255,
         255,
         8},
    };
    for (auto& tc : cases) {
        // Life 2 s, one particle a second: 60 frames to the first, 60 more to half its life.
        auto ps = systemFrom(with(quietEmitter(2, 2), tc.settings));
        run(*ps, 120);
        auto batch = drawn(*ps);
        ASSERT_GE(batch.vertices.size(), 6u) << tc.what;
        const Vertex* v = batch.vertices.data();  // the oldest particle comes first
        EXPECT_NEAR(v[0].r, tc.r, 1) << tc.what;
        EXPECT_NEAR(v[0].g, tc.g, 1) << tc.what;
        EXPECT_NEAR(v[0].b, tc.b, 1) << tc.what;
        EXPECT_NEAR(v[0].a, tc.a, 1) << tc.what;
        // The first two vertices are the ends of the image's top edge, so their distance is the
        // drawn size whatever the rotation.
        float side = Vec2{v[0].x, v[0].y}.distance({v[1].x, v[1].y});
        EXPECT_NEAR(side, tc.size, 0.05f) << tc.what;
    }
}

TEST_F(ParticlesTest, SpinTurnsTheQuadClockwise) {
    auto ps = systemFrom(with(quietEmitter(2, 2), {{"rotationStart", real(0)}, {"rotationEnd", real(180)}}));
    run(*ps, 120);  // half the life: 90 degrees clockwise
    auto batch = drawn(*ps);
    ASSERT_GE(batch.vertices.size(), 6u);
    // The image's top edge (first two vertices) now faces right: top-left went to the top-right corner.
    Vertex tl = batch.vertices[0], tr = batch.vertices[1];
    // The quad is 10 wide, so unturned its top-left corner is at (-5, 5). A clockwise quarter turn
    // takes (x, y) to (y, -x): top-left goes to (5, 5) and top-right from (5, 5) to (5, -5).
    EXPECT_NEAR(tl.x, 5, 0.01f);
    EXPECT_NEAR(tl.y, 5, 0.01f);
    EXPECT_NEAR(tr.x, 5, 0.01f);
    EXPECT_NEAR(tr.y, -5, 0.01f);
    // The texture coordinates stay with their corner while the quad turns; otherwise the shape
    // would rotate and the picture in it would not.
    EXPECT_EQ(tl.u, 0);
    EXPECT_EQ(tl.v, 0);
}

TEST_F(ParticlesTest, DrawsOneBatchInWindowSpaceTintedByTheNode) {
    auto ps =
        systemFrom(with(quietEmitter(100, 10), {{"startColorGreen", real(0.5)}, {"finishColorGreen", real(0.5)}}));
    run(*ps, 60);
    ASSERT_EQ(ps->particleCount(), 10);
    DrawState state;
    // A node point (x, y) lands at (2x + 100, 500 - 2y).
    state.toWindow = {2, 0, 0, -2, 100, 500};  // scale 2, y flipped, moved
    state.opacity = 0.5f;
    state.color = {1, 0.5f, 0.25f, 1};
    auto batch = drawn(*ps, state);
    // Ten particles of six vertices each, all in the one batch that drawn() insists on.
    ASSERT_EQ(batch.vertices.size(), 60u);
    EXPECT_EQ(batch.texture, nullptr) << "no image named: flat colour";
    EXPECT_EQ(batch.blend, BlendFunc::alpha());
    // Particle colour times node colour: green 0.5 * 0.5 = 0.25, so 64, and blue 1 * 0.25, also
    // 64. Alpha is 1 * 0.5 from the node's opacity, giving 128. Start and finish colours are
    // equal, so the age of a particle makes no difference.
    for (auto& v : batch.vertices) {
        EXPECT_EQ(v.r, 255);
        EXPECT_EQ(v.g, 64);
        EXPECT_EQ(v.b, 64);
        EXPECT_EQ(v.a, 128);
    }
    // Size 10 in node space is 20 pixels; the emitter at the origin lands at (100, 500).
    auto centres = quadCentres(batch);
    EXPECT_NEAR(centres.back().x, 100, 0.01f);
    EXPECT_NEAR(centres.back().y, 500, 0.01f);
    Vec2 tl{batch.vertices[0].x, batch.vertices[0].y}, tr{batch.vertices[1].x, batch.vertices[1].y};
    EXPECT_NEAR(tl.distance(tr), 20, 0.01f);
    EXPECT_LT(batch.vertices[0].y, batch.vertices[2].y) << "the image's top row is drawn at the top";
}

// ---- the game's own particle files ----

TEST_F(ParticlesTest, EveryAssetPlistLoads) {
    fs::path dir = GW_ASSET_DIR;
    std::vector<fs::path> files;
    // Iterating a folder that does not exist would throw, so it is tested first. Then the list
    // stays empty and the test is skipped, not failed.
    if (fs::is_directory(dir))
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".plist") files.push_back(e.path());
    if (files.empty()) GTEST_SKIP() << "no particle files in " << dir;
    // The systems are created by bare file name, and the textures they name are looked up the same
    // way, so both must be found through this folder.
    TextureCache::instance().setSearchPath(dir.string());
    for (auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        auto ps = ParticleSystem::create(f.filename().string());
        ASSERT_TRUE(ps->loaded());
        EXPECT_GT(ps->config().maxParticles, 0);
        // Waits up to ten seconds of simulated time for the first particle and stops as soon as
        // there is one, as slow emitters need many frames and a short burst might be over if a
        // fixed time were run.
        for (int frame = 0; frame < 600 && ps->particleCount() == 0; ++frame) ps->tick(kFrame);
        ASSERT_GT(ps->particleCount(), 0);
        auto batch = drawn(*ps);
        ASSERT_NE(batch.texture, nullptr);
        EXPECT_FALSE(batch.texture->pixels().empty());
        EXPECT_FALSE(batch.texture->isPlaceholder());
    }
    // Missing textures and damaged numbers in these files would be logged as warnings, so an empty
    // list covers problems that leave a system loaded.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
