// Byte encodings used by the particle files: gzip (zlib) and base64; PNG bytes from a cairo surface.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

using Bytes = std::vector<unsigned char>;

Bytes gzipBytes(const Bytes& data);    // gzip container, no file name, zero time stamp
Bytes gunzipBytes(const Bytes& data);  // empty on error
std::string base64Encode(const Bytes& data);
Bytes base64Decode(const std::string& text);  // ignores whitespace
Bytes pngBytes(cairo_surface_t* surface);

bool writeFile(const std::string& path, const Bytes& data);
bool writeFile(const std::string& path, const std::string& text);
Bytes readFile(const std::string& path);

}  // namespace assetgen
