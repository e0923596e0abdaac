// Emitter presets (ambient sparkles, bursts, rings, streams, steam, crumbs) and the plist writer.
#include "particles.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "paint.h"

namespace assetgen {

// Turns particle recipes into emitter settings and writes them as plist text with the texture
// embedded. emitterValues builds the settings in layers, each replacing what came before: base
// values, the named preset, the recipe's two colours and finally its own overrides. particlePlist
// then writes that list in order and adds the texture both as a file name and as packed image
// data. The textures are drawn in white so that the emitter colours can tint them. The lookup
// tables are built on first use and are not changed afterwards.
const std::vector<std::string>& particleTextureKeys() {
    static const std::vector<std::string> keys = {"dot", "star", "sparkle", "heart", "bubble"};
    return keys;
}

// Also used for the name inside the plist, so "dot" becomes particle_dot.png in both places and
// the two stay in step.
std::string particleTextureFile(const std::string& key) { return "particle_" + key + ".png"; }

// Draws one 64 by 64 texture on a transparent surface and returns it as PNG data. A key that
// matches none of the named branches is drawn as a bubble.
Bytes particleTexturePng(const std::string& key) {
    const int size = 64;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    const double c = size / 2.0;
    // Fills the path built just before the call and clears it. The argument is the position of the
    // second gradient stop as a share of the 32 pixel radius: at 0.6 the alpha is still 0.95 at
    // 19.2 pixels from the centre, then it falls to 0.55 at 32. A smaller value starts the fade
    // nearer the middle.
    auto softFill = [&](double inner) {
        // White with a soft alpha edge so that tinted particles blend smoothly.
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, inner, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.55);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    if (key == "dot") {
        // The dot has no path at all: the gradient itself makes the shape, reaching zero alpha at
        // 32 pixels, so painting the whole surface leaves the corners transparent.
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    } else if (key == "star") {
        // The centre is moved down by 2 and the outer radius cut to 30, which puts the top tip no
        // higher than y = 4 and keeps the star off the border.
        pathStar(cr, c, c + 2, c - 2, c * 0.42, 5);
        softFill(0.6);
    } else if (key == "sparkle") {
        pathStar(cr, c, c, c - 1, c * 0.16, 4);
        softFill(0.3);
        // A second gradient over the middle 16 pixels brightens the core, since softFill starts
        // fading early here and would leave the thin star pale.
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c * 0.5);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    } else if (key == "heart") {
        // A width of 58 leaves 3 pixels at either side. The bottom tip comes to about y = 61.6,
        // still inside the 64 pixel surface.
        pathHeart(cr, c, c + 2, size - 6);
        softFill(0.7);
    } else {  // bubble: a thin ring with a highlight
        // Half of the 4 pixel line lies outside the path, so a radius of 28 gives a ring that ends
        // at 30 and is not cut by the border.
        cairo_arc(cr, c, c, c - 4, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        // The path is kept so that the faint inside and the strong ring use the same circle.
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        pathEllipse(cr, c - 10, c - 12, 8, 5);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // The pixels have to be encoded before the surface is released, and after the last drawing
    // call.
    Bytes png = pngBytes(s);
    cairo_surface_destroy(s);
    return png;
}

namespace {

// Base values every preset starts from (a gentle gravity emitter).
EmitterValues baseValues() {
    // The order here is the order of the entries in the plist, because later layers change values
    // in place. Presets and recipes rely on these defaults for what they leave out: angle 90
    // points up, while the falling presets set 270. A destination blend factor of 1 adds light for
    // a glow; the presets for powder, liquids, steam and crumbs replace it with 771 for normal
    // blending. One-off effects also replace the duration of -1 with a short time such as 0.25.
    return {
        {"maxParticles", 40},
        {"angle", 90},
        {"angleVariance", 20},
        {"duration", -1},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 1},
        {"startColorRed", 1},
        {"startColorGreen", 1},
        {"startColorBlue", 1},
        {"startColorAlpha", 1},
        {"startColorVarianceRed", 0},
        {"startColorVarianceGreen", 0},
        {"startColorVarianceBlue", 0},
        {"startColorVarianceAlpha", 0},
        {"finishColorRed", 1},
        {"finishColorGreen", 1},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0},
        {"finishColorVarianceRed", 0},
        {"finishColorVarianceGreen", 0},
        {"finishColorVarianceBlue", 0},
        {"finishColorVarianceAlpha", 0},
        {"startParticleSize", 24},
        {"startParticleSizeVariance", 8},
        {"finishParticleSize", 8},
        {"finishParticleSizeVariance", 4},
        {"sourcePositionx", 0},
        {"sourcePositiony", 0},
        {"sourcePositionVariancex", 20},
        {"sourcePositionVariancey", 20},
        {"rotationStart", 0},
        {"rotationStartVariance", 0},
        {"rotationEnd", 0},
        {"rotationEndVariance", 0},
        {"emitterType", 0},
        {"gravityx", 0},
        {"gravityy", 0},
        {"speed", 40},
        {"speedVariance", 10},
        {"radialAcceleration", 0},
        {"radialAccelVariance", 0},
        {"tangentialAcceleration", 0},
        {"tangentialAccelVariance", 0},
        {"particleLifespan", 1.5},
        {"particleLifespanVariance", 0.5},
        {"maxRadius", 100},
        {"maxRadiusVariance", 0},
        {"minRadius", 0},
        {"minRadiusVariance", 0},
        {"rotatePerSecond", 0},
        {"rotatePerSecondVariance", 0},
    };
}

using Overrides = std::map<std::string, double>;

// Each preset lists just its differences from baseValues(). A key has to be spelt exactly as it is
// there: setValue would add a misspelt one as a new entry and leave the default in force.
const std::map<std::string, Overrides>& presets() {
    // Speed, acceleration and lifespan have to be tuned together. In "burst" a piece thrown
    // straight up at 260 against a gravity of -320 stops rising after about 0.81 s, just within
    // its mean life of 0.9 s. In "starburst" the pull of -260 slows a star from 340 to 132 over
    // 0.8 s, so it fades before it could turn back. A longer life or a stronger pull would change
    // the look of the motion, not just its length.
    static const std::map<std::string, Overrides> p = {
        // Slow sparkles drifting up over a wide area (front-end and level backdrops).
        {"ambient",
         {{"maxParticles", 36},
          {"angleVariance", 30},
          {"speed", 28},
          {"speedVariance", 14},
          {"sourcePositionVariancex", 320},
          {"sourcePositionVariancey", 260},
          {"particleLifespan", 3.2},
          {"particleLifespanVariance", 1.2},
          {"startParticleSize", 26},
          {"startParticleSizeVariance", 14},
          {"finishParticleSize", 6},
          {"rotationEnd", 180},
          {"rotationEndVariance", 90},
          {"startColorAlpha", 0.85}}},
        // Twinkling stars spread over the whole canvas.
        {"starfield",
         {{"maxParticles", 28},
          {"speed", 6},
          {"speedVariance", 4},
          {"angleVariance", 180},
          {"sourcePositionVariancex", 320},
          {"sourcePositionVariancey", 560},
          {"particleLifespan", 2.6},
          {"particleLifespanVariance", 1.0},
          {"startParticleSize", 34},
          {"startParticleSizeVariance", 14},
          {"finishParticleSize", 0},
          {"rotationEnd", 90},
          {"rotationEndVariance", 90}}},
        // One short explosion of pieces thrown up and falling back.
        {"burst",
         {{"maxParticles", 70},
          {"duration", 0.25},
          {"angleVariance", 180},
          {"speed", 260},
          {"speedVariance", 90},
          {"gravityy", -320},
          {"particleLifespan", 0.9},
          {"particleLifespanVariance", 0.3},
          {"startParticleSize", 42},
          {"startParticleSizeVariance", 14},
          {"finishParticleSize", 12},
          {"sourcePositionVariancex", 10},
          {"sourcePositionVariancey", 10},
          {"rotationEnd", 360},
          {"rotationEndVariance", 180},
          {"startColorVarianceRed", 0.3},
          {"startColorVarianceGreen", 0.3},
          {"startColorVarianceBlue", 0.3}}},
        // Stars shooting straight out and slowing down.
        {"starburst",
         {{"maxParticles", 40},
          {"duration", 0.15},
          {"angleVariance", 180},
          {"speed", 340},
          {"speedVariance", 60},
          {"radialAcceleration", -260},
          {"particleLifespan", 0.8},
          {"particleLifespanVariance", 0.2},
          {"startParticleSize", 52},
          {"startParticleSizeVariance", 16},
          {"finishParticleSize", 0},
          {"sourcePositionVariancex", 0},
          {"sourcePositionVariancey", 0},
          {"rotationEnd", 270},
          {"rotationEndVariance", 90}}},
        // A spinning ring that widens (radial emitter: start radius maxRadius, end radius minRadius).
        {"ring",
         {{"emitterType", 1},
          {"maxParticles", 60},
          {"duration", 0.2},
          {"maxRadius", 10},
          {"maxRadiusVariance", 4},
          {"minRadius", 190},
          {"rotatePerSecond", 120},
          {"rotatePerSecondVariance", 20},
          {"angleVariance", 180},
          {"particleLifespan", 0.8},
          {"particleLifespanVariance", 0.1},
          {"startParticleSize", 36},
          {"finishParticleSize", 10}}},
        // Hearts and sparkles floating up after a finished task.
        {"float_up",
         {{"maxParticles", 40},
          {"duration", 0.3},
          {"angleVariance", 50},
          {"speed", 180},
          {"speedVariance", 60},
          {"gravityy", 60},
          {"particleLifespan", 1.1},
          {"particleLifespanVariance", 0.3},
          {"startParticleSize", 40},
          {"startParticleSizeVariance", 14},
          {"finishParticleSize", 16},
          {"sourcePositionVariancex", 60},
          {"sourcePositionVariancey", 20},
          {"rotationStartVariance", 30},
          {"rotationEndVariance", 30}}},
        // Stars falling from the top edge across the canvas.
        {"falling",
         {{"maxParticles", 90},
          {"duration", 3.0},
          {"angle", 270},
          {"angleVariance", 12},
          {"speed", 190},
          {"speedVariance", 60},
          {"gravityy", -60},
          {"particleLifespan", 5.0},
          {"particleLifespanVariance", 1.0},
          {"sourcePositionVariancex", 340},
          {"sourcePositionVariancey", 10},
          {"startParticleSize", 44},
          {"startParticleSizeVariance", 16},
          {"finishParticleSize", 30},
          {"rotationEnd", 540},
          {"rotationEndVariance", 180},
          {"startColorVarianceRed", 0.3},
          {"startColorVarianceGreen", 0.3},
          {"startColorVarianceBlue", 0.3},
          {"finishColorAlpha", 0.6}}},
        // A short sparkle trail following the held tool.
        {"trail",
         {{"maxParticles", 30},
          {"angleVariance", 180},
          {"speed", 24},
          {"speedVariance", 12},
          {"particleLifespan", 0.6},
          {"particleLifespanVariance", 0.2},
          {"sourcePositionVariancex", 12},
          {"sourcePositionVariancey", 12},
          {"startParticleSize", 30},
          {"startParticleSizeVariance", 10},
          {"finishParticleSize", 4},
          {"rotationEnd", 180}}},
        // Small sparkles rising from a stand or a button.
        {"rising",
         {{"maxParticles", 18},
          {"angleVariance", 15},
          {"speed", 50},
          {"speedVariance", 20},
          {"particleLifespan", 1.6},
          {"particleLifespanVariance", 0.5},
          {"sourcePositionVariancex", 90},
          {"sourcePositionVariancey", 10},
          {"startParticleSize", 22},
          {"startParticleSizeVariance", 10},
          {"finishParticleSize", 4}}},
        // Powder or grains falling in a narrow stream (normal alpha blending, no glow).
        {"powder",
         {{"maxParticles", 120},
          {"angle", 270},
          {"angleVariance", 8},
          {"speed", 110},
          {"speedVariance", 40},
          {"gravityy", -420},
          {"particleLifespan", 0.9},
          {"particleLifespanVariance", 0.2},
          {"sourcePositionVariancex", 14},
          {"sourcePositionVariancey", 4},
          {"startParticleSize", 12},
          {"startParticleSizeVariance", 6},
          {"finishParticleSize", 10},
          {"blendFuncDestination", 771},
          {"finishColorAlpha", 0.7}}},
        // A liquid stream: larger round drops, fast and straight down.
        {"liquid",
         {{"maxParticles", 110},
          {"angle", 270},
          {"angleVariance", 3},
          {"speed", 200},
          {"speedVariance", 30},
          {"gravityy", -650},
          {"particleLifespan", 0.7},
          {"particleLifespanVariance", 0.1},
          {"sourcePositionVariancex", 6},
          {"sourcePositionVariancey", 2},
          {"startParticleSize", 20},
          {"startParticleSizeVariance", 4},
          {"finishParticleSize", 16},
          {"blendFuncDestination", 771},
          {"finishColorAlpha", 0.8}}},
        // A few separate drops.
        {"drops",
         {{"maxParticles", 12},
          {"angle", 270},
          {"angleVariance", 2},
          {"speed", 60},
          {"speedVariance", 10},
          {"gravityy", -500},
          {"particleLifespan", 0.8},
          {"particleLifespanVariance", 0.1},
          {"sourcePositionVariancex", 4},
          {"sourcePositionVariancey", 0},
          {"startParticleSize", 26},
          {"startParticleSizeVariance", 4},
          {"finishParticleSize", 22},
          {"blendFuncDestination", 771},
          {"finishColorAlpha", 0.9}}},
        // Soft chunks (marshmallow bits) tumbling down.
        {"chunks",
         {{"maxParticles", 40},
          {"angle", 270},
          {"angleVariance", 12},
          {"speed", 120},
          {"speedVariance", 30},
          {"gravityy", -500},
          {"particleLifespan", 0.9},
          {"particleLifespanVariance", 0.2},
          {"sourcePositionVariancex", 16},
          {"sourcePositionVariancey", 4},
          {"startParticleSize", 30},
          {"startParticleSizeVariance", 8},
          {"finishParticleSize", 26},
          {"rotationEnd", 360},
          {"rotationEndVariance", 180},
          {"blendFuncDestination", 771},
          {"finishColorAlpha", 0.9}}},
        // Rising, widening steam puffs.
        {"steam",
         {{"maxParticles", 40},
          {"angleVariance", 18},
          {"speed", 70},
          {"speedVariance", 20},
          {"gravityx", 10},
          {"particleLifespan", 2.2},
          {"particleLifespanVariance", 0.5},
          {"sourcePositionVariancex", 60},
          {"sourcePositionVariancey", 8},
          {"startParticleSize", 40},
          {"startParticleSizeVariance", 10},
          {"finishParticleSize", 110},
          {"finishParticleSizeVariance", 20},
          {"startColorAlpha", 0.45},
          {"blendFuncDestination", 771}}},
        // Crumbs thrown out by a bite and falling.
        {"crumbs",
         {{"maxParticles", 40},
          {"duration", 0.2},
          {"angleVariance", 70},
          {"speed", 200},
          {"speedVariance", 70},
          {"gravityy", -700},
          {"particleLifespan", 0.8},
          {"particleLifespanVariance", 0.2},
          {"sourcePositionVariancex", 20},
          {"sourcePositionVariancey", 10},
          {"startParticleSize", 16},
          {"startParticleSizeVariance", 8},
          {"finishParticleSize", 12},
          {"rotationEnd", 360},
          {"rotationEndVariance", 180},
          {"blendFuncDestination", 771},
          {"finishColorAlpha", 0.9}}},
    };
    return p;
}

// Keys that particlePlist writes as integer elements; a key not listed here is written as a real,
// even when its value is whole. A new setting that loaders expect as an integer therefore has to
// be added here too.
const std::set<std::string>& integerKeys() {
    static const std::set<std::string> k = {"maxParticles", "blendFuncSource", "blendFuncDestination", "emitterType"};
    return k;
}

// Replaces the value where the key already stands, which keeps the order of the list and leaves no
// key in it twice. A new key goes to the end. The search is linear, which is fine for the few
// dozen entries of an emitter.
void setValue(EmitterValues& v, const std::string& key, double value) {
    for (auto& kv : v) {
        if (kv.first == key) {
            kv.second = value;
            return;
        }
    }
    v.emplace_back(key, value);
}

// Gives the shortest form with at most four decimals: 1.5 is printed as 1.5000 and cut to 1.5, and
// 0.00001 becomes 0.
std::string formatReal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The zero stripping stops at the decimal point, so 40.0000 is now "40." and loses just the
    // point; the zero of 40 itself is not touched.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative value such as -0.00001 rounds to -0.0000 and would otherwise be written as
    // -0.
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

// Returns false with a message for an unknown preset, and out is then left as the caller passed
// it. On success the previous content of out is replaced completely.
bool emitterValues(const ParticleRecipe& recipe, EmitterValues& out, std::string& error) {
    const auto it = presets().find(recipe.preset);
    if (it == presets().end()) {
        error = "unknown particle preset '" + recipe.preset + "' for " + recipe.name;
        return false;
    }
    out = baseValues();
    for (const auto& [k, v] : it->second) setValue(out, k, v);
    // The colours come after the preset, so red, green and blue always start from the recipe.
    // Alpha and the colour variances are not touched here, which lets a preset such as "steam"
    // keep its faint start alpha of 0.45.
    setValue(out, "startColorRed", recipe.colour.r);
    setValue(out, "startColorGreen", recipe.colour.g);
    setValue(out, "startColorBlue", recipe.colour.b);
    setValue(out, "finishColorRed", recipe.colour2.r);
    setValue(out, "finishColorGreen", recipe.colour2.g);
    setValue(out, "finishColorBlue", recipe.colour2.b);
    // Overrides come last among the settings and so win over the preset and the colours. They are
    // written as key=value pairs split by semicolons, for example speed=50;angle=270, with no
    // spaces around the key, since the text before the equals sign is used as it stands. An empty
    // string yields no pairs.
    std::istringstream ss(recipe.overrides);
    std::string item;
    while (std::getline(ss, item, ';')) {
        const auto eq = item.find('=');
        // Skips pieces without an equals sign, such as a stray word or the gap between two
        // semicolons.
        if (eq == std::string::npos) continue;
        // atof reads as far as the number goes and gives 0 if there is none, so "speed=" sets the
        // speed to 0. The key does not have to exist yet: an unknown one is added to the list and
        // ends up in the plist.
        setValue(out, item.substr(0, eq), std::atof(item.c_str() + eq + 1));
    }
    // Loaders that spell the acceleration variances in full find the same values.
    for (const char* key : {"radialAccel", "tangentialAccel"}) {
        // Copies radialAccelVariance to radialAccelerationVariance, and the tangential pair
        // likewise. This has to follow the overrides so that the copy carries the final value. A
        // recipe should set the short key, as its value replaces whatever stands under the long
        // one.
        const std::string shortKey = std::string(key) + "Variance";
        for (const auto& kv : out) {
            if (kv.first == shortKey) {
                setValue(out, std::string(key) + "erationVariance", kv.second);
                // Leaving the loop straight away is required, not just quicker: setValue may have
                // appended to the very list being walked, which can move its storage and make the
                // loop's position invalid.
                break;
            }
        }
    }
    return true;
}

// Expects the finished list from emitterValues and writes it as it comes, without filling in
// missing keys. From the recipe itself it takes just the texture key, so changes to the recipe's
// colours or overrides show up here only through the values.
std::string particlePlist(const ParticleRecipe& recipe, const EmitterValues& values) {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [k, v] : values) {
        o << "\t<key>" << k << "</key>\n";
        // Whole-number settings are rounded to the nearest integer, so an override of 39.6 for
        // maxParticles is written as 40 and not cut to 39.
        if (integerKeys().count(k))
            o << "\t<integer>" << static_cast<long>(std::lround(v)) << "</integer>\n";
        else
            o << "\t<real>" << formatReal(v) << "</real>\n";
    }
    o << "\t<key>textureFileName</key>\n\t<string>" << particleTextureFile(recipe.texture) << "</string>\n";
    // The image is drawn again for this plist, compressed with gzip and then turned into base64,
    // because the plist is text and cannot hold raw bytes. A loader has to undo the steps in
    // reverse: base64, gzip, then PNG.
    o << "\t<key>textureImageData</key>\n\t<string>" << base64Encode(gzipBytes(particleTexturePng(recipe.texture)))
      << "</string>\n";
    o << "</dict>\n</plist>\n";
    return o.str();
}

}  // namespace assetgen
