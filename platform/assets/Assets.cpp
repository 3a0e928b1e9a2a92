/*
 * Finds and loads sprites, JSON data and font files by name, and keeps sprites in a cache shared
 * by path. LoadSprite takes a picture from the prepared ones, from the SVG rasteriser or from
 * SDL_image, and each of these routes ends in Keep, which applies the side file and then stores
 * the sprite. The cache itself holds a reference, so a sprite stays until TrimCache finds that
 * nobody else uses it. JSON data and font paths are not cached here. The cache and the on-demand
 * flag are plain statics without a lock of their own.
 */
#include "platform/assets/Assets.h"

#include <SDL.h>
#include <SDL_image.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "platform/assets/PreparedSprites.h"
#include "platform/assets/SvgRaster.h"
#include "platform/core/AssetPathField.h"
#include "platform/core/JsonText.h"
#include "platform/runtime/DiskCache.h"

namespace engine {
namespace {

std::map<std::string, SpritePtr>& SpriteCache() {
    static std::map<std::string, SpritePtr> cache;
    return cache;
}

// Returns a reference, so that SetPicturesOnDemand can assign through the same accessor that
// LoadSprite reads.
bool& PicturesOnDemand() {
    static bool onDemand = false;
    return onDemand;
}

void EnsureImageInit() {
    static bool done = false;
    if (done) return;
    IMG_Init(IMG_INIT_PNG);
    done = true;
}

// Decodes to 32-bit RGBA so that every sprite blends and reads the same way
// (SVG pictures: SvgRaster).
SDL_Surface* ToRgba(SDL_Surface* s) {
    // Takes over the surface: the caller gets back either the same one or a converted copy with
    // the input freed. On a failed conversion the result is null and the input is already gone, so
    // the caller has nothing left to free.
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

// The side file of a sprite: {"border": [left, bottom, right, top]} for nine-slice
// drawing and {"rect": [x, y, width, height]}, the part of the picture it shows
// (whole pixels from the picture's top-left corner).
void ReadMeta(const std::filesystem::path& meta, const std::string& path, Sprite& sprite) {
    Json j;
    try {
        j = JsonText::Parse(ResourcePath::ReadFile(meta));
    } catch (const JsonTextError& e) {
        throw AssetError("sprite '" + path + "': " + meta.string() + " is not valid JSON: " + e.what());
    }
    if (!j.is_object()) throw AssetError("sprite '" + path + "': " + meta.string() + " must be a JSON object");
    auto fail = [&](const std::string& what) {
        throw AssetError("sprite '" + path + "': " + meta.string() + ": " + what);
    };
    for (auto& [key, value] : j.items()) {
        if (key == "border") {
            // The numbers are checked as doubles, before the narrowing to float below.
            if (!value.is_array() || value.size() != 4 || !std::all_of(value.begin(), value.end(), [](const Json& n) {
                    return n.is_number() && n.get<double>() >= 0 && n.get<double>() <= 1e6;
                })) {
                fail("\"border\" must be [left, bottom, right, top], four numbers of pixels from 0 to 1000000");
            }
            sprite.SetBorder(
                {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()});
        } else if (key == "rect") {
            // Only integer literals pass: 16.0 is refused just like 16.5.
            if (!value.is_array() || value.size() != 4 ||
                !std::all_of(value.begin(), value.end(), [](const Json& n) { return n.is_number_integer(); })) {
                fail(
                    "\"rect\" must be [x, y, width, height], four whole numbers of pixels from the top-left corner, "
                    "got " +
                    JsonText::Excerpt(value));
            }
            // Kept in long long until the bounds are checked, so a value too large for int is
            // refused instead of being cut down by the casts below.
            long long x = value[0].get<long long>(), y = value[1].get<long long>();
            long long w = value[2].get<long long>(), h = value[3].get<long long>();
            long long pw = sprite.TextureWidth(), ph = sprite.TextureHeight();
            // Compares w with pw - x rather than x + w with pw, which cannot overflow once x is
            // known to lie within 0 to pw. In a picture 100 wide with x at 90, a width of 10 fits
            // and 20 is refused.
            if (x < 0 || y < 0 || w <= 0 || h <= 0 || x > pw || y > ph || w > pw - x || h > ph - y) {
                fail("\"rect\" " + JsonText::Excerpt(value) + " must have a size above 0 and lie inside the " +
                     std::to_string(pw) + " x " + std::to_string(ph) + " picture");
            }
            sprite.SetTextureRect({static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)});
        } else {
            // A misspelled member stops the load instead of silently having no effect.
            fail("unknown member \"" + key + "\"");
        }
    }
}

#ifdef __EMSCRIPTEN__
// The page cannot reach the system's fonts: its fonts are packed with the
// assets, one file per family under fonts/.
std::filesystem::path MatchFamily(const std::string& family) {
    return ResourcePath::TryFind("fonts/" + family, {".ttf", ".otf", ".ttc"});
}
#else
// A family through fontconfig; only a match of that family counts (fontconfig
// answers a fallback for any name).
std::filesystem::path MatchFamily(const std::string& family) {
    std::filesystem::path out;
    // Initialised once per process. If FcInit fails, that result is remembered too, and each later
    // lookup returns an empty path.
    static const bool started = [] {
        if (!FcInit()) return false;
        std::atexit(FcFini);  // fontconfig's caches go with the process
        return true;
    }();
    if (!started) return out;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* got = nullptr;
        // Names are compared without case and spaces, so "Nanum Gothic" and "NanumGothic" are the
        // same family. The cast to unsigned char is needed because std::tolower is undefined for
        // negative values, which bytes of UTF-8 names can be.
        auto lower = [](std::string s) {
            std::string r;
            for (char c : s) {
                if (c != ' ') r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            return r;
        };
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch) {
            std::string want = lower(family);
            std::string have = lower(reinterpret_cast<const char*>(got));
            std::string stem = lower(std::filesystem::path(reinterpret_cast<const char*>(file)).stem().string());
            // The file's stem counts as well as the family, so a font can be asked for by its file
            // name. Anything else is fontconfig's fallback and leaves the result empty. The
            // assignment copies the string, which belongs to the match destroyed just below.
            if (have == want || stem == want) out = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return out;
}
#endif

}  // namespace

// Throws AssetError on failure and caches nothing then, so a later call tries again. The path as
// given is the cache key and also the sprite's own path, which Write puts into scene files.
SpritePtr Assets::LoadSprite(const std::string& path) {
    auto& cache = SpriteCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::filesystem::path file = ResourcePath::TryFind(path, {".svg", ".png"});
    if (file.empty())
        throw AssetError("sprite '" + path + "': no " + path + ".svg or .png under " + ResourcePath::Root().string());
    EnsureImageInit();
    SDL_Surface* s = nullptr;
    // A prepared surface skips both decoders and the RGBA conversion below. The file lookup above
    // still comes first, so a missing file is an error even for a prepared picture.
    if (SDL_Surface* prepared = PreparedSprites::Take(path)) {
        s = prepared;
    } else if (file.extension() == ".svg") {
        int w = 0, h = 0;
        // Deferring needs the picture's size up front, because Keep checks the side file's rect
        // against it. When no size is cached, the picture is rasterised right away. The file is
        // read here only when the on-demand mode is on.
        if (PicturesOnDemand() && SvgRaster::CachedSize(ResourcePath::ReadFile(file), DiskCache::User(), w, h)) {
            // The loader captures the file and path by value, since it can run long after this
            // call has returned.
            auto sprite = std::make_shared<Sprite>(
                path, w, h, [file, path] { return SvgRaster::Load(file, path, DiskCache::User()); });
            return Keep(path, std::move(sprite));
        }
        s = SvgRaster::Load(file, path, DiskCache::User());
    } else {
        s = IMG_Load(file.c_str());
        if (!s) throw AssetError("sprite '" + path + "': cannot decode " + file.string() + ": " + IMG_GetError());
        if (s->w <= 0 || s->h <= 0) {
            // The surface is a raw pointer, so it has to be freed by hand before the throw.
            SDL_FreeSurface(s);
            throw AssetError("sprite '" + path + "': " + file.string() + " has no pixels");
        }
        // The old pointer may be freed inside ToRgba, so only the result can be used from here on.
        s = ToRgba(s);
        if (!s) throw AssetError("sprite '" + path + "': cannot convert " + file.string() + ": " + SDL_GetError());
    }
    return Keep(path, std::make_shared<Sprite>(path, s));
}

SpritePtr Assets::Keep(const std::string& path, SpritePtr sprite) {
    std::filesystem::path meta = ResourcePath::TryFind(path, {".sprite.json"});
    // Applied before the sprite enters the cache: if the side file is faulty, the exception leaves
    // no sprite without its border or rect behind for the next caller.
    if (!meta.empty()) ReadMeta(meta, path, *sprite);
    SpriteCache().emplace(path, sprite);
    return sprite;
}

// Affects later loads only; sprites already cached stay as they were loaded.
void Assets::SetPicturesOnDemand(bool onDemand) { PicturesOnDemand() = onDemand; }

// Reads and parses the file on each call, so the caller gets a value of its own and may change it
// freely.
Json Assets::LoadJson(const std::string& path) {
    std::filesystem::path file = ResourcePath::Find(path, {".json"});
    try {
        return JsonText::Parse(ResourcePath::ReadFile(file));
    } catch (const JsonTextError& e) {
        throw AssetError("data '" + path + "': " + file.string() + " is not valid JSON: " + e.what());
    }
}

// The form of the name picks the search: a name with a slash is looked up among the resources
// only, while a plain name goes to MatchFamily and then to the installed font directory. Failure
// throws, so a returned path is never empty.
std::filesystem::path Assets::FindFont(const std::string& name) {
    // Goes round once; kDefaultFont must not be empty, or this would call itself without end.
    if (name.empty()) return FindFont(kDefaultFont);
    if (name.find('/') != std::string::npos) {
        std::filesystem::path file = ResourcePath::TryFind(name, {".ttf", ".otf", ".ttc"});
        if (file.empty())
            throw AssetError("font '" + name + "': no .ttf, .otf or .ttc file under " + ResourcePath::Root().string());
        return file;
    }
    std::filesystem::path found = MatchFamily(name);
    if (!found.empty()) return found;
    std::filesystem::path installed = "/usr/share/fonts/truetype/nanum/" + name + ".ttf";
    std::error_code ec;
    // With the error code overload, a directory that cannot be read counts as "not there" and
    // leads to the AssetError below instead of a filesystem exception.
    if (std::filesystem::is_regular_file(installed, ec)) return installed;
    throw AssetError("font '" + name + "': not found through fontconfig nor at " + installed.string() +
                     " (install the fonts-nanum package)");
}

void Assets::TrimCache() {
    auto& cache = SpriteCache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means that only the cache holds the sprite. Sprites in use stay, so loading
        // their path again still gives the same object; a dropped one is loaded anew when next
        // asked for.
        if (it->second.use_count() == 1) {
            // erase returns the next valid iterator, which is why the loop header does not
            // advance.
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

size_t Assets::CachedSpriteCount() { return SpriteCache().size(); }

void FieldTraits<SpritePtr>::Read(const Json& j, SpritePtr& v, ReadContext& ctx) {
    ReadAssetPath(j, v, ctx, "a sprite path (\"sprites/name\") or null", &Assets::LoadSprite);
}

Json FieldTraits<SpritePtr>::Write(const SpritePtr& v, WriteContext&) {
    // A missing sprite is written as null, the form that Read's description accepts beside a path.
    if (!v) return nullptr;
    return v->Path();
}

}  // namespace engine
