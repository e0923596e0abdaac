// Textures and the texture cache: file names resolved in the asset folder, each file decoded once, lazily.
#include "engine/texture.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/asset_file.h"
#include "engine/log.h"
#include "engine/texture_decoder.h"

namespace gw {

namespace {

constexpr int kPlaceholderSize = 64;  // pixels
constexpr int kCheckerSquare = 8;     // pixels

// Magenta and white squares: impossible to mistake for real art.
std::vector<uint8_t> checkerPixels(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool magenta = ((x / kCheckerSquare) + (y / kCheckerSquare)) % 2 == 0;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = 255;
            p[1] = magenta ? 0 : 255;
            p[2] = 255;
            p[3] = 255;
        }
    return px;
}

TexturePtr makePlaceholder(const std::string& name) {
    auto tex = std::make_shared<Texture>(name, kPlaceholderSize, kPlaceholderSize);
    tex->setPixels(checkerPixels(kPlaceholderSize, kPlaceholderSize));
    tex->markPlaceholder();
    return tex;
}

// Asset names are plain names inside the asset folder (they may contain spaces); anything that could
// climb out of it is refused.
bool isSafeAssetName(const std::string& file) {
    if (file.front() == '/') return false;
    size_t start = 0;
    while (start <= file.size()) {
        size_t end = file.find('/', start);
        if (end == std::string::npos) end = file.size();
        if (file.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// The PNG signature and the IHDR chunk that must follow it: 8 + 4 + 4 + 13 bytes.
constexpr size_t kPngHeaderBytes = 33;

uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The renderer's own limit, once one is known (0: none known yet).
std::atomic<int> rendererSideLimit{0};

// Damaged image data is reported once per file for the life of the process: a texture dropped by a
// cache purge and loaded again is the same damaged file.
void reportUnreadableOnce(const std::string& name) {
    static std::mutex lock;
    static std::unordered_set<std::string> reported;
    std::lock_guard<std::mutex> hold(lock);
    if (reported.insert(name).second) logWarning("unreadable asset: %s", name.c_str());
}

}  // namespace

Texture::~Texture() {
    if (handle && releaseHandle) releaseHandle(handle);
}

const std::vector<uint8_t>& Texture::pixels() {
    if (decoded_) return pixels_;
    decoded_ = true;
    if (page_) {
        // Copied out of the page; a page decoded only for this (not already, nor ahead for the renderer)
        // lets its pixels go again.
        bool pageHadPixels = page_->decoded_ || page_->job_;
        const std::vector<uint8_t>& page = page_->pixels();
        const size_t pageRow = static_cast<size_t>(page_->width()) * 4, row = static_cast<size_t>(width_) * 4;
        pixels_.resize(row * static_cast<size_t>(height_));
        for (int y = 0; y < height_; ++y)
            std::copy_n(page.begin() + static_cast<std::ptrdiff_t>((pageY_ + y) * pageRow + pageX_ * 4), row,
                        pixels_.begin() + static_cast<std::ptrdiff_t>(y * row));
        placeholder_ = page_->isPlaceholder();
        if (placeholder_) opaque_ = true;
        if (!pageHadPixels) page_->dropPixels();
        return pixels_;
    }
    int w = 0, h = 0;
    bool ok = false, opaque = false;
    if (job_) {
        ok = job_->take(pixels_, w, h, opaque);
        job_.reset();
    } else {
        // Embedded images keep their PNG bytes (small next to the pixels) to be decoded again.
        std::vector<uint8_t> fileBytes;
        if (bytes_.empty() && !path_.empty()) readFileBytes(path_, fileBytes);
        ok = pngDecode(bytes_.empty() ? fileBytes : bytes_, pixels_, w, h);
        opaque = ok && isFullyOpaque(pixels_);
    }
    if (ok && w == width_ && h == height_) {
        opaque_ = opaque;
        return pixels_;
    }
    // The header read fine but the image data is damaged: show the placeholder pattern at the size
    // the header promised, so layouts stay as they would be (the header is within maxImageSide()).
    reportUnreadableOnce(name_);
    bytes_.clear();
    path_.clear();
    pixels_ = checkerPixels(width_, height_);
    opaque_ = true;
    placeholder_ = true;
    return pixels_;
}

void Texture::setPixels(std::vector<uint8_t> rgba) {
    pixels_ = std::move(rgba);
    decoded_ = true;
    job_.reset();
    opaque_ = isFullyOpaque(pixels_);
}

void Texture::setRegion(std::shared_ptr<Texture> page, int x, int y, bool opaque) {
    page_ = std::move(page);
    pageX_ = x;
    pageY_ = y;
    opaque_ = opaque;
}

void Texture::decodeAhead() {
    if (page_) return page_->decodeAhead();
    if (decoded_ || job_ || (path_.empty() && bytes_.empty())) return;
    job_ = TextureDecoder::instance().submit(path_, bytes_);
}

bool Texture::decodeFinished() const {
    if (page_) return decoded_ || page_->decodeFinished();
    return decoded_ || (job_ && job_->done());
}

void Texture::dropPixels() {
    if (!decoded_ || (!page_ && (placeholder_ || (path_.empty() && bytes_.empty())))) return;
    pixels_.clear();
    pixels_.shrink_to_fit();
    decoded_ = false;
}

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

void TextureCache::setSearchPath(std::string dir) {
    searchPath_ = std::move(dir);
    atlas_.clear();
    atlasRead_ = false;
    std::error_code ec;
    searchPathMissing_ = !searchPath_.empty() && !std::filesystem::is_directory(searchPath_, ec);
    if (searchPathMissing_) {
        std::string where = std::filesystem::absolute(searchPath_, ec).lexically_normal().string();
        logWarning("the asset folder is missing (looked in %s); going on with placeholders",
                   (ec ? searchPath_ : where).c_str());
    }
}

std::string TextureCache::fullPath(const std::string& file) const {
    if (searchPath_.empty()) return file;
    if (searchPath_.back() == '/') return searchPath_ + file;
    return searchPath_ + "/" + file;
}

TexturePtr TextureCache::get(const std::string& file) {
    if (file.empty()) return nullptr;
    if (auto it = cache_.find(file); it != cache_.end()) return it->second;

    auto placeholder = [&](const std::string& why) {
        // Without the folder every file is missing: setSearchPath has said so once.
        if (!searchPathMissing_ && reportedMissing_.insert(file).second)
            logWarning("%s: %s", why.c_str(), file.c_str());
        return cache_[file] = makePlaceholder(file);
    };
    if (!isSafeAssetName(file)) return placeholder("refused asset name outside the asset folder");

    std::string path = fullPath(file);
    // A packed image or a page is read whole, for its CRC-32; any other file only up to its header (the
    // pixels are decoded later). Reading and checking a packed file costs far less than decoding it.
    const AtlasIndex& index = atlas();
    const bool listed = index.find(file) || index.page(file);
    std::vector<uint8_t> bytes;
    AssetRead read = listed ? readAssetFile(path, bytes) : readAssetHead(path, kPngHeaderBytes, bytes);
    if (read == AssetRead::Missing) return placeholder("missing asset");
    if (read != AssetRead::Ok) return placeholder(std::string("unreadable asset (") + describe(read) + ")");
    ++filesOpened_;
    int w = 0, h = 0;
    if (!pngReadSize(bytes, w, h)) return placeholder("unreadable asset");
    if (listed) {
        const uint32_t crc = uint32_t(crc32(0L, bytes.data(), uInt(bytes.size())));
        const AtlasPage* page = index.page(file);
        if (page && page->fileCrc != crc)
            return placeholder("atlas page differs from its index (its images are drawn from their own files)");
        if (TexturePtr packed = packedCopy(file, w, h, int64_t(bytes.size()), crc)) return cache_[file] = packed;
    }

    auto tex = std::make_shared<Texture>(file, w, h);
    tex->setSourcePath(std::move(path));
    startDecodeAhead(tex);
    return cache_[file] = tex;
}

TexturePtr TextureCache::fromPngBytes(const std::string& key, std::vector<uint8_t> png) {
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    int w = 0, h = 0;
    if (!pngReadSize(png, w, h)) {
        if (reportedMissing_.insert(key).second) logWarning("unreadable embedded image: %s", key.c_str());
        return cache_[key] = makePlaceholder(key);
    }
    auto tex = std::make_shared<Texture>(key, w, h);
    tex->setSourceBytes(std::move(png));
    startDecodeAhead(tex);
    return cache_[key] = tex;
}

const AtlasIndex& TextureCache::atlas() {
    if (atlasRead_) return atlas_;
    atlasRead_ = true;
    if (searchPathMissing_) return atlas_;
    std::vector<uint8_t> bytes;
    AssetRead read = readAssetFile(fullPath(kAtlasIndexFile), bytes);
    if (read == AssetRead::Missing) return atlas_;  // no pages: every image from its own file
    std::string why = describe(read);
    if (read != AssetRead::Ok || !atlas_.parse(std::string(bytes.begin(), bytes.end()), why))
        logWarning("atlas index %s unusable (%s): images are drawn from their own files", kAtlasIndexFile, why.c_str());
    return atlas_;
}

TexturePtr TextureCache::packedCopy(const std::string& file, int w, int h, int64_t fileBytes, uint32_t fileCrc) {
    const AtlasIndex& index = atlas();
    const AtlasImage* at = index.find(file);
    // A page is never itself packed: that keeps the page lookup below from coming back here.
    if (!at || index.page(file)) return nullptr;
    if (at->width != w || at->height != h || at->fileBytes != fileBytes || at->fileCrc != fileCrc)
        return nullptr;  // changed since packed
    const AtlasPage* size = index.page(at->page);
    TexturePtr page = get(at->page);
    if (page->isPlaceholder() || page->width() != size->width || page->height() != size->height) return nullptr;
    auto tex = std::make_shared<Texture>(file, w, h);
    tex->setRegion(std::move(page), at->x, at->y, at->opaque);
    return tex;
}

void TextureCache::startDecodeAhead(const TexturePtr& tex) {
    if (!decodeAhead_) return;
    tex->decodeAhead();
    ahead_.push_back(tex);
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
    if (!decodeAhead_) return;
    for (const std::string& file : files) get(file);
}

void TextureCache::prefetchGroups(const std::vector<std::string>& groups) {
    if (!decodeAhead_) return;
    for (const std::string& group : groups) prefetch(atlas().imagesOf(group));
}

void TextureCache::removeAll() {
    cache_.clear();
    ahead_.clear();
}

std::vector<TexturePtr> TextureCache::takeDecodedAhead(size_t max) {
    std::vector<TexturePtr> out;
    size_t kept = 0;
    for (size_t i = 0; i < ahead_.size(); ++i) {
        TexturePtr t = ahead_[i].lock();
        if (!t) continue;  // gone before it was ever drawn
        if (out.size() < max && t->decodeFinished()) {
            out.push_back(std::move(t));
            continue;
        }
        ahead_[kept++] = ahead_[i];
    }
    ahead_.resize(kept);
    return out;
}

void TextureCache::removeUnused() {
    // The cache's own reference is the only one left when no sprite or particle system holds the texture.
    // An atlas page is held by its packed images too, so it goes in a later round than the last of them.
    while (std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {}
}

size_t TextureCache::bytesDecoded() const {
    size_t total = 0;
    for (const auto& [name, tex] : cache_)
        if (!tex->page() && (tex->isDecoded() || tex->handle))
            total += static_cast<size_t>(tex->width()) * tex->height() * 4;
    return total;
}

bool isFullyOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return !rgba.empty();
}

void limitImageSide(int rendererMaxSide) { rendererSideLimit = std::max(rendererMaxSide, 0); }

int maxImageSide() {
    int renderer = rendererSideLimit;
    return renderer > 0 ? std::min(kMaxImageSide, renderer) : kMaxImageSide;
}

bool pngReadSize(const std::vector<uint8_t>& bytes, int& w, int& h) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr uint32_t kIhdrLength = 13;
    if (bytes.size() < kPngHeaderBytes) return false;
    if (std::memcmp(bytes.data(), kSignature, 8) != 0 || readBigEndian32(bytes.data() + 8) != kIhdrLength ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return false;
    // The CRC covers the chunk type and data: damage to the size bytes is caught here, before the
    // size is believed.
    uint32_t crc = uint32_t(crc32(0L, bytes.data() + 12, 4 + kIhdrLength));
    if (crc != readBigEndian32(bytes.data() + 29)) return false;
    uint32_t pw = readBigEndian32(bytes.data() + 16), ph = readBigEndian32(bytes.data() + 20);
    const uint32_t limit = static_cast<uint32_t>(maxImageSide());
    if (pw == 0 || ph == 0 || pw > limit || ph > limit) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

namespace {

// What one decode may have libpng hold at once. Its own buffers for the widest image are a few rows
// of 2048 pixels and zlib's window, well under this; a damaged file's claim (a chunk length near 2^30)
// is refused at the allocation instead of taking the memory.
constexpr size_t kPngWorkBudget = size_t(4) << 20;
// The ancillary chunks libpng would keep per file: the game reads none, they are skipped anyway.
constexpr png_uint_32 kPngChunkCacheMax = 16;

// Chunks the game never reads, skipped unread instead of allocated and decoded: text, suggested
// palettes, calibration, physical scale and offset, time, histogram, stereo, Exif, and the colour
// profile (our art is sRGB, decoded as stored).
constexpr png_byte kIgnoredChunks[] = "tEXt\0zTXt\0iTXt\0sPLT\0pCAL\0sCAL\0iCCP\0pHYs\0oFFs\0tIME\0hIST\0sTER\0eXIf";
constexpr int kIgnoredChunkCount = 13;

// libpng's allocations for one decode, counted against kPngWorkBudget.
struct PngMemory {
    size_t held = 0;
    size_t peak = 0;
};

// Each block carries its size in front, so the free knows what to give back to the count.
constexpr size_t kBlockHeader = alignof(std::max_align_t);

png_voidp countedMalloc(png_structp png, png_alloc_size_t size) {
    auto* memory = static_cast<PngMemory*>(png_get_mem_ptr(png));
    if (size > kPngWorkBudget - memory->held) return nullptr;  // libpng reports it as out of memory
    auto* block = static_cast<unsigned char*>(std::malloc(kBlockHeader + size));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    memory->held += size;
    memory->peak = std::max(memory->peak, memory->held);
    return block + kBlockHeader;
}

void countedFree(png_structp png, png_voidp ptr) {
    if (!ptr) return;
    auto* block = static_cast<unsigned char*>(ptr) - kBlockHeader;
    size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    static_cast<PngMemory*>(png_get_mem_ptr(png))->held -= size;
    std::free(block);
}

struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

void readFromMemory(png_structp png, png_bytep out, size_t n) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (n > source->size - source->at) png_error(png, "read past the end of the data");
    std::memcpy(out, source->data + source->at, n);
    source->at += n;
}

[[noreturn]] void stopDecode(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Damaged ancillary data libpng can step over is not worth a log line per file.
void ignoreWarning(png_structp, png_const_charp) {}

// Sets every limit, reads the image as 8-bit RGBA into rgba (sized here) and returns false on any
// error. Only pointers and references cross the setjmp, so nothing needs to survive a longjmp here.
bool readRgba(png_structp png, png_infop info, PngSource& source, std::vector<uint8_t>& rgba,
              std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readFromMemory);
    const auto side = static_cast<png_uint_32>(maxImageSide());
    png_set_user_limits(png, side, side);
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    png_set_chunk_cache_max(png, kPngChunkCacheMax);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kIgnoredChunks, kIgnoredChunkCount);
    png_read_info(png, info);

    // Palette, grey, low and 16-bit images are all expanded to 8-bit RGBA, straight alpha, values as
    // stored: 16-bit art from our generators is sRGB like the 8-bit art.
    const int colorType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) return false;
    rgba.resize(size_t(width) * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba.data() + size_t(y) * width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool pngDecode(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& rgba, int& w, int& h, size_t* libpngPeakBytes) {
    int headerW = 0, headerH = 0;
    if (!pngReadSize(bytes, headerW, headerH)) return false;
    PngMemory memory;
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, stopDecode, ignoreWarning, &memory,
                                               countedMalloc, countedFree);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngSource source{bytes.data(), bytes.size()};
    std::vector<uint8_t> out;
    std::vector<png_bytep> rows;
    const bool ok = info && readRgba(png, info, source, out, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (libpngPeakBytes) *libpngPeakBytes = memory.peak;
    if (!ok) return false;
    w = headerW;
    h = headerH;
    rgba = std::move(out);
    return true;
}

bool pngWriteFile(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

bool readFileBytes(const std::string& path, std::vector<uint8_t>& out) {
    return readAssetFile(path, out) == AssetRead::Ok;
}

}  // namespace gw
