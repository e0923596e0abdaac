// Textures by file name and the cache that decodes each file once.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/atlas_index.h"

namespace gw {

class Renderer;

class DecodeJob;

// A decoded image. The pixel size is known as soon as the file is opened (the PNG header), the pixels
// are decoded when first drawn (or ahead, on a worker thread, see TextureCache::setDecodeAhead):
// headless runs that never draw stay fast.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(std::string name, int w, int h) : name_(std::move(name)), width_(w), height_(h) {}
    // Gives the backend handle back through releaseHandle.
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isPlaceholder() const { return placeholder_; }
    void markPlaceholder() { placeholder_ = true; }

    // RGBA8 rows top to bottom, straight alpha; decodes on first call. Damaged image data gives the
    // placeholder pattern at the header size (logged) and marks the texture a placeholder.
    const std::vector<uint8_t>& pixels();
    bool isDecoded() const { return decoded_; }
    // Whether pixels() has an image to give: false for a render target's buffer, which lives on the GPU.
    bool hasImage() const { return page_ ? page_->hasImage() : decoded_ || job_ || !path_.empty() || !bytes_.empty(); }
    void setPixels(std::vector<uint8_t> rgba);
    void setSourcePath(std::string path) { path_ = std::move(path); }
    void setSourceBytes(std::vector<uint8_t> png) { bytes_ = std::move(png); }
    // Every pixel fully opaque (known once decoded): such images may be drawn without blending.
    bool isOpaque() const { return opaque_; }

    // A packed image: the width x height rectangle at (x, y) of an atlas page. Renderers draw it from the
    // page's texture, so neighbours on one page draw together; pixels() copies the rectangle out.
    void setRegion(std::shared_ptr<Texture> page, int x, int y, bool opaque);
    Texture* page() const { return page_.get(); }
    int pageX() const { return pageX_; }
    int pageY() const { return pageY_; }

    // Starts decoding on a worker thread; pixels() then takes the result.
    void decodeAhead();
    // Whether pixels() would return at once: decoded, or a worker has finished.
    bool decodeFinished() const;
    // Frees the decoded pixels once the backend holds its own copy. Only images that can be decoded
    // again from their file or bytes let go; placeholders and pixels set in code stay.
    void dropPixels();

    // Backend handle (e.g. an SDL_Texture), owned by the backend through the deleter.
    void* handle = nullptr;
    void (*releaseHandle)(void*) = nullptr;

private:
    std::string name_;
    int width_ = 0, height_ = 0;
    bool placeholder_ = false;
    bool decoded_ = false;
    bool opaque_ = false;
    std::shared_ptr<Texture> page_;
    int pageX_ = 0, pageY_ = 0;
    std::shared_ptr<DecodeJob> job_;
    std::string path_;
    std::vector<uint8_t> bytes_;
    std::vector<uint8_t> pixels_;
};

using TexturePtr = std::shared_ptr<Texture>;

class TextureCache {
public:
    static TextureCache& instance();
    // Folder searched for asset files (the build's asset folder). A folder that is not there is
    // logged once, here, and its files then give placeholders without a warning each. Empty: names
    // are opened as they are, which on Android finds them inside the APK.
    void setSearchPath(std::string dir);
    bool searchPathMissing() const { return searchPathMissing_; }
    const std::string& searchPath() const { return searchPath_; }
    std::string fullPath(const std::string& file) const;

    // The texture for a file name; a missing or unreadable file gives a visible placeholder
    // (logged once per name), never null; so does anything that is not a regular file (a FIFO, a
    // folder, a device), never waited for. An empty name gives null. Where the asset folder has atlas
    // pages (kAtlasIndexFile), the file is still the one packed (same size, header and CRC-32) and the
    // page is the one indexed (its CRC-32; else the page is logged once and not used), the texture is
    // its rectangle of the page; the file is read either way, so a missing or damaged file is reported
    // as without an atlas.
    TexturePtr get(const std::string& file);
    // A texture made from PNG bytes in memory (particle files embed their image), cached under key.
    TexturePtr fromPngBytes(const std::string& key, std::vector<uint8_t> png);
    void removeAll();
    // Drops cached textures that no node uses any more.
    void removeUnused();
    size_t count() const { return cache_.size(); }
    // Bytes of the images decoded or held by the backend (4 a pixel).
    size_t bytesDecoded() const;

    // On: every texture made from now on is decoded at once on worker threads (hosts that draw turn
    // this on, so a scene's images decode while the previous scene is still shown). Off (the default):
    // decoding waits for the first draw.
    void setDecodeAhead(bool on) { decodeAhead_ = on; }
    bool decodesAhead() const { return decodeAhead_; }
    // Textures decoded ahead and not yet taken, at most max, oldest first among those finished (workers
    // finish in any order): the renderer uploads a few a frame before they are first drawn.
    std::vector<TexturePtr> takeDecodedAhead(size_t max);
    // Names the images a scene about to be built will show, so that they decode (and upload) in the
    // time before it: the cache holds them like any other (removeUnused lets them go). Only while decoding ahead;
    // without it (logic-only runs) nothing is opened early.
    void prefetch(const std::vector<std::string>& files);
    // The same for whole atlas groups: every image the asset generator packed for each group, so that
    // the scene's build finds them all (their files' headers read, their pages decoding).
    void prefetchGroups(const std::vector<std::string>& groups);
    int filesOpened() const { return filesOpened_; }

    // The index of the asset folder's atlas pages, read on first use (empty when there are none).
    const AtlasIndex& atlas();

private:
    // While decoding ahead: starts tex's decode and keeps it for takeDecodedAhead.
    void startDecodeAhead(const TexturePtr& tex);
    // file's rectangle of its atlas page when the loose file (header size w x h, fileBytes long, that
    // CRC-32) is the one packed and the page is there and matches its index; else null.
    TexturePtr packedCopy(const std::string& file, int w, int h, int64_t fileBytes, uint32_t fileCrc);

    std::string searchPath_ = "assets";
    bool searchPathMissing_ = false;
    std::unordered_map<std::string, TexturePtr> cache_;
    std::unordered_set<std::string> reportedMissing_;
    int filesOpened_ = 0;
    bool decodeAhead_ = false;
    std::vector<std::weak_ptr<Texture>> ahead_;
    AtlasIndex atlas_;
    bool atlasRead_ = false;
};

// The largest image side accepted, in pixels: above the largest art the asset generator draws (864 x
// 1392) and within what every GLES 2 device holds. A header claiming more is a damaged file.
constexpr int kMaxImageSide = 2048;
// Lowers the limit to what the renderer can hold (its largest texture side; 0 or less: no limit known).
void limitImageSide(int rendererMaxSide);
// kMaxImageSide, or the renderer's limit when that is smaller.
int maxImageSide();

// Whether every pixel of RGBA8 rows is fully opaque (false for none).
bool isFullyOpaque(const std::vector<uint8_t>& rgba);

// The largest PNG chunk a decode takes in, in bytes: far above the largest our generators write (8 KiB
// pieces of image data) and far below what a damaged length field can claim (up to 2^31 - 1).
constexpr size_t kMaxPngChunkBytes = size_t(1) << 20;

// PNG helpers (libpng). pngReadSize accepts only an intact header (signature, IHDR and its CRC) whose
// sides are within maxImageSide(); pngDecode reads nothing a header check refuses, skips the ancillary
// chunks the game never reads (text, profiles, ...) and holds libpng to a few MiB of its own memory
// for any file, whatever its chunks claim. libpngPeakBytes, when given, gets the most libpng held at
// once during the decode.
bool pngReadSize(const std::vector<uint8_t>& bytes, int& w, int& h);
bool pngDecode(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& rgba, int& w, int& h,
               size_t* libpngPeakBytes = nullptr);
bool pngWriteFile(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h);
// The whole file through the asset reader (engine/asset_file.h), within its size limit.
bool readFileBytes(const std::string& path, std::vector<uint8_t>& out);

}  // namespace gw
