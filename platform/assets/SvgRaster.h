#pragma once
// SVG pictures rasterized at their own size into 32-bit RGBA surfaces, kept in
// a disk cache between runs: the entry's key holds the file's content hash, its
// length, the raster size and the rasterizer's version, so an edited picture
// (or another SDL_image) is rasterized again. A damaged entry is rasterized
// again and replaced.
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

class DiskCache;

class SvgRaster {
public:
    // The picture of an SVG file as an RGBA32 surface owned by the caller.
    // Throws AssetError naming `name` and the file when it cannot be decoded.
    static SDL_Surface* Load(const std::filesystem::path& file, const std::string& name, DiskCache& cache);
    // The cache key of an SVG text (its content, length, the own size and the rasterizer).
    static std::string KeyOf(const std::string& svgText);
    // The size of the picture the cache holds for an SVG text, read without
    // its pixels (they are checked when Load reads them); false when the
    // cache holds none that could be whole.
    static bool CachedSize(const std::string& svgText, DiskCache& cache, int& width, int& height);
};

}  // namespace engine
