#pragma once
// Loading by resources path ("sprites/hero", "data/levels"): sprites (SVG or PNG,
// cached for the run), JSON data and fonts. A missing or malformed asset throws
// AssetError naming the path and the fault.
#include <filesystem>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/core/Reflection.h"

namespace engine {

class Assets {
public:
    // "sprites/hero" -> sprites/hero.svg or .png; a "sprites/hero.sprite.json" beside
    // it may give {"border": [left, bottom, right, top]} for nine-slice drawing and
    // {"rect": [x, y, width, height]}: the sprite is only that part of the picture,
    // in whole pixels with x, y from the picture's top-left corner.
    static SpritePtr LoadSprite(const std::string& path);
    // On: an SVG sprite whose picture the disk cache holds is loaded by its
    // size alone and reads its pixels when first drawn or read (a headless run
    // that draws only its screenshots). Off at first.
    static void SetPicturesOnDemand(bool onDemand);
    // A JSON file below the asset root ("data/levels" -> data/levels.json).
    static Json LoadJson(const std::string& path);
    // A font file: "fonts/X" below the asset root (.ttf/.otf), else a system font
    // family found through fontconfig ("NanumGothic"), else the fonts-nanum path.
    static std::filesystem::path FindFont(const std::string& nameOrPath);
    static constexpr const char* kDefaultFont = "NanumGothic";

    // Drops cached sprites that nothing else holds.
    static void TrimCache();
    static size_t CachedSpriteCount();

private:
    static SpritePtr Keep(const std::string& path, SpritePtr sprite);
};

// A sprite field: a resources path in scene files ("sprites/hero"), null for none.
template <>
struct FieldTraits<SpritePtr> {
    static void Read(const Json& j, SpritePtr& v, ReadContext& ctx);
    static Json Write(const SpritePtr& v, WriteContext&);
};

}  // namespace engine
