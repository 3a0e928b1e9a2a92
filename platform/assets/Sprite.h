#pragma once
// A picture loaded from the asset folder: decoded once to a surface, turned into
// a texture per renderer when first drawn. Native size is the image's pixel size.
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
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // The resources path it was loaded from ("sprites/hero"), or a name for generated ones.
    const std::string& Path() const { return path_; }
    int Width() const;
    int Height() const;
    Vector2 NativeSize() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // Nine-slice borders in pixels: left, bottom, right, top (x, y, z, w).
    Vector4 Border() const { return border_; }
    void SetBorder(Vector4 border) { border_ = border; }
    bool HasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }

    SDL_Surface* Surface() const { return surface_; }
    // The texture of this sprite for a renderer, made on first use.
    SDL_Texture* TextureFor(SDL_Renderer* renderer) const;
    // Frees every sprite's texture for a renderer that is going away.
    static void ReleaseTextures(SDL_Renderer* renderer);

private:
    std::string path_;
    SDL_Surface* surface_;
    Vector4 border_{};
    mutable std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> textures_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
