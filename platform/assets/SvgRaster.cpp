#include "platform/assets/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/core/ResourcePath.h"
#include "platform/runtime/ContentHash.h"
#include "platform/runtime/DiskCache.h"

namespace engine {
namespace {

// Larger sides are not a picture we draw; such an entry is damaged.
constexpr std::uint32_t kMaxSide = 16384;

// Decodes to 32-bit RGBA so that every sprite blends and reads the same way.
SDL_Surface* ToRgba(SDL_Surface* s) {
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

bool Packed(const SDL_Surface* s) { return s->pitch == s->w * 4 && !SDL_MUSTLOCK(s); }

std::span<std::byte> Pixels(SDL_Surface* s) {
    return {static_cast<std::byte*>(s->pixels), std::size_t(s->pitch) * std::size_t(s->h)};
}

// The picture's width and height, little-endian, ahead of its rows.
std::array<std::byte, 8> SizeBytes(std::uint32_t w, std::uint32_t h) {
    std::array<std::byte, 8> b{};
    for (int i = 0; i < 4; ++i) {
        b[std::size_t(i)] = std::byte((w >> (8 * i)) & 0xFF);
        b[std::size_t(4 + i)] = std::byte((h >> (8 * i)) & 0xFF);
    }
    return b;
}

// Reads an entry's picture size; false (the entry rejected) when it is not one its pixels fill.
bool ReadSize(DiskCache::Reader& entry, std::uint32_t& w, std::uint32_t& h) {
    std::array<std::byte, 8> size{};
    if (!entry.Read(size)) {
        entry.Verify();  // rejects what cannot be read
        return false;
    }
    w = h = 0;
    for (int i = 3; i >= 0; --i) {
        w = (w << 8) | std::uint32_t(size[std::size_t(i)]);
        h = (h << 8) | std::uint32_t(size[std::size_t(4 + i)]);
    }
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || entry.Size() != 8 + std::uint64_t(w) * h * 4) {
        entry.Reject("holds a picture size (" + std::to_string(w) + " x " + std::to_string(h) +
                     ") that its pixels do not fill");
        return false;
    }
    return true;
}

SDL_Surface* FromCache(DiskCache& cache, const std::string& key) {
    auto entry = cache.Open(key);
    if (!entry) return nullptr;
    std::uint32_t w = 0, h = 0;
    if (!ReadSize(*entry, w, h)) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;  // no memory now; the entry may be good
    bool read = Packed(s) && entry->Read(Pixels(s));
    if (entry->Verify() && read) return s;  // Verify rejects what was not read whole, or damaged pixels
    SDL_FreeSurface(s);
    return nullptr;
}

std::string RasterizerVersion() {
    const SDL_version* v = IMG_Linked_Version();
    return "SDL_image " + std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch);
}

}  // namespace

std::string SvgRaster::KeyOf(const std::string& svgText) {
    return "sprite raster 1\n" + RasterizerVersion() + "\nRGBA32 at the picture's own size\nsvg " +
           ContentHash::Hex(ContentHash::Of(svgText)) + " " + std::to_string(svgText.size()) + "\n";
}

bool SvgRaster::CachedSize(const std::string& svgText, DiskCache& cache, int& width, int& height) {
    auto entry = cache.Open(KeyOf(svgText));
    std::uint32_t w = 0, h = 0;
    if (!entry || !ReadSize(*entry, w, h)) return false;
    width = int(w);
    height = int(h);
    return true;
}

SDL_Surface* SvgRaster::Load(const std::filesystem::path& file, const std::string& name, DiskCache& cache) {
    std::string text = ResourcePath::ReadFile(file);
    std::string key = KeyOf(text);
    if (SDL_Surface* cached = FromCache(cache, key)) return cached;

    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, "SVG") : nullptr;
    if (!s) throw AssetError("sprite '" + name + "': cannot decode " + file.string() + ": " + IMG_GetError());
    if (s->w <= 0 || s->h <= 0) {
        SDL_FreeSurface(s);
        throw AssetError("sprite '" + name + "': " + file.string() + " has no pixels");
    }
    s = ToRgba(s);
    if (!s) throw AssetError("sprite '" + name + "': cannot convert " + file.string() + ": " + SDL_GetError());
    if (Packed(s)) {
        auto size = SizeBytes(std::uint32_t(s->w), std::uint32_t(s->h));
        cache.Store(key, {std::span<const std::byte>(size), Pixels(s)});
    }
    return s;
}

}  // namespace engine
