#pragma once
// A picture loaded from the asset folder: decoded once to a surface, turned into
// a texture per renderer when first drawn. A sprite may show only a part of its
// picture (an atlas cell): its rect, in picture pixels from the picture's
// top-left corner. Native size and drawing use that rect; by default it is the
// whole picture.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Sprite {
public:
    // Takes ownership of the surface.
    Sprite(std::string path, SDL_Surface* surface);
    // A picture of this size made by `picture` (owned by the sprite) when its
    // pixels are first needed: drawn, copied or read. Null from it, or a
    // picture of another size, leaves the sprite without pixels (logged).
    Sprite(std::string path, int width, int height, std::function<SDL_Surface*()> picture);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // The resources path it was loaded from ("sprites/hero"), or a name for generated ones.
    const std::string& Path() const { return path_; }
    // The size of the sprite's rect.
    int Width() const;
    int Height() const;
    Vector2 NativeSize() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // Nine-slice borders in pixels: left, bottom, right, top (x, y, z, w).
    Vector4 Border() const { return border_; }
    void SetBorder(Vector4 border) { border_ = border; }
    bool HasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }

    // The area of the picture the sprite shows: x, y from the picture's top-left
    // corner, width and height, in whole pixels.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const PixelRect&) const = default;
    };
    PixelRect TextureRect() const { return rect_; }
    // Shows only this area; throws std::out_of_range, naming the sprite, when it
    // is empty or leaves the picture.
    void SetTextureRect(PixelRect rect);
    // Whether the rect is the whole picture.
    bool CoversPicture() const { return rect_ == PixelRect{0, 0, TextureWidth(), TextureHeight()}; }
    int TextureWidth() const;
    int TextureHeight() const;

    // The whole picture (owned by the sprite), whatever the rect.
    SDL_Surface* Surface() const;
    // A new surface (owned by the caller) holding a copy of the rect's pixels in
    // the picture's format; null when it cannot be made.
    SDL_Surface* CopyRectPixels() const;
    // The texture of this sprite's rect for a renderer, made on first use.
    SDL_Texture* TextureFor(SDL_Renderer* renderer) const;
    // Frees every sprite's texture for a renderer that is going away.
    static void ReleaseTextures(SDL_Renderer* renderer);

private:
    void EnsurePicture() const;

    std::string path_;
    mutable SDL_Surface* surface_;
    mutable std::function<SDL_Surface*()> picture_;  // until the pixels are made
    int width_ = 0, height_ = 0;
    Vector4 border_{};
    PixelRect rect_;
    mutable std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> textures_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
