/*
 * Holds a picture's pixels in a surface and gives out copies of them or one texture per renderer,
 * cut to the sprite's rect. A sprite built with a maker starts with its size alone; Surface,
 * CopyRectPixels and TextureFor go through EnsurePicture, which runs the maker at most once.
 * Textures stay in textures_ until the rect changes, their renderer is released or the sprite
 * dies. Constructors enter the sprite in a shared set and the destructor takes it out, which is
 * how ReleaseTextures finds them. Nothing here locks, so sprites belong on one thread.
 */
#include "platform/assets/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "platform/runtime/Log.h"

namespace engine {
namespace {
// Every live sprite, so that a renderer going away can free its textures.
std::unordered_set<const Sprite*>& LiveSprites() {
    // Built during the first sprite's constructor, so it outlives even a sprite of static
    // lifetime, whose destructor still erases itself here.
    static std::unordered_set<const Sprite*> live;
    return live;
}
}  // namespace

Sprite::Sprite(std::string path, SDL_Surface* surface)
    : path_(std::move(path)), surface_(surface), width_(surface ? surface->w : 0), height_(surface ? surface->h : 0) {
    // Set directly, since SetTextureRect would refuse the empty rect a null surface gives.
    rect_ = {0, 0, TextureWidth(), TextureHeight()};
    LiveSprites().insert(this);
}

Sprite::Sprite(std::string path, int width, int height, std::function<SDL_Surface*()> picture)
    : path_(std::move(path)), surface_(nullptr), picture_(std::move(picture)), width_(width), height_(height) {
    rect_ = {0, 0, TextureWidth(), TextureHeight()};
    LiveSprites().insert(this);
}

void Sprite::EnsurePicture() const {
    if (surface_ || !picture_) return;
    // Taken out before the call, so a maker that fails is not run again and what it captured is
    // freed on return.
    auto make = std::move(picture_);
    picture_ = nullptr;
    SDL_Surface* s = nullptr;
    try {
        s = make();
    } catch (const std::exception& e) {
        Log::Error("sprite '" + path_ + "': " + e.what());
        return;
    }
    // Rects were checked against width_ and height_; with a smaller picture AreaView and
    // CopyRectPixels would read past its pixels.
    if (s && (s->w != width_ || s->h != height_)) {
        Log::Error("sprite '" + path_ + "': the picture is " + std::to_string(s->w) + " x " + std::to_string(s->h) +
                   ", not the " + std::to_string(width_) + " x " + std::to_string(height_) + " it was loaded as");
        SDL_FreeSurface(s);
        s = nullptr;
    }
    surface_ = s;
}

SDL_Surface* Sprite::Surface() const {
    EnsurePicture();
    return surface_;
}

Sprite::~Sprite() {
    LiveSprites().erase(this);
    for (auto& [renderer, texture] : textures_) SDL_DestroyTexture(texture);
    if (surface_) SDL_FreeSurface(surface_);
}

int Sprite::Width() const { return rect_.w; }
int Sprite::Height() const { return rect_.h; }
int Sprite::TextureWidth() const { return width_; }
int Sprite::TextureHeight() const { return height_; }

void Sprite::SetTextureRect(PixelRect r) {
    // Checked in 64 bits so that huge values cannot wrap into the picture.
    long long x1 = static_cast<long long>(r.x) + r.w, y1 = static_cast<long long>(r.y) + r.h;
    // In a 64 x 32 picture, x 48 with w 16 ends at 64 and fits; x 50 ends at 66 and throws, with
    // the old rect and textures kept.
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || x1 > TextureWidth() || y1 > TextureHeight()) {
        throw std::out_of_range("sprite '" + path_ + "': rect [" + std::to_string(r.x) + ", " + std::to_string(r.y) +
                                ", " + std::to_string(r.w) + ", " + std::to_string(r.h) + "] is empty or leaves the " +
                                std::to_string(TextureWidth()) + " x " + std::to_string(TextureHeight()) + " picture");
    }
    if (r == rect_) return;
    rect_ = r;
    // Textures show the old area.
    for (auto& [renderer, texture] : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
}

namespace {
// A surface sharing the pixels of an area of another (no copy; it must not outlive it).
SDL_Surface* AreaView(SDL_Surface* s, const Sprite::PixelRect& r) {
    // With 4 bytes a pixel and a pitch of 256, a rect at x 16, y 8 starts 8 * 256 + 16 * 4 = 2112
    // bytes in.
    auto* base = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(r.y) * s->pitch +
                 static_cast<ptrdiff_t>(r.x) * s->format->BytesPerPixel;
    return SDL_CreateRGBSurfaceWithFormatFrom(base, r.w, r.h, s->format->BitsPerPixel, s->pitch, s->format->format);
}
}  // namespace

SDL_Surface* Sprite::CopyRectPixels() const {
    EnsurePicture();
    if (!surface_ || SDL_MUSTLOCK(surface_)) return nullptr;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, rect_.w, rect_.h, surface_->format->BitsPerPixel, surface_->format->format);
    if (!out) return nullptr;
    const size_t row = static_cast<size_t>(rect_.w) * surface_->format->BytesPerPixel;
    // Row by row, because the source pitch spans the whole picture while the copy's spans just the
    // rect.
    for (int y = 0; y < rect_.h; ++y) {
        const auto* src = static_cast<const Uint8*>(surface_->pixels) +
                          static_cast<ptrdiff_t>(rect_.y + y) * surface_->pitch +
                          static_cast<ptrdiff_t>(rect_.x) * surface_->format->BytesPerPixel;
        std::memcpy(static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch, src, row);
    }
    return out;
}

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer) const {
    if (!renderer) return nullptr;
    for (auto& [r, t] : textures_) {
        if (r == renderer) return t;
    }
    EnsurePicture();
    if (!surface_) return nullptr;
    SDL_Texture* t = nullptr;
    if (CoversPicture()) {
        t = SDL_CreateTextureFromSurface(renderer, surface_);
    } else if (!SDL_MUSTLOCK(surface_)) {
        // Only the rect's pixels go into the texture, so nothing outside it can
        // show, not even through filtering at its edges.
        if (SDL_Surface* view = AreaView(surface_, rect_)) {
            t = SDL_CreateTextureFromSurface(renderer, view);
            // Frees the view alone: the pixels stay the sprite's, and the texture has its own
            // copy.
            SDL_FreeSurface(view);
        }
    }
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Sprites drawn larger or smaller than their pixels are filtered, not blocky.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_.emplace_back(renderer, t);
    return t;
}

// Call it before SDL_DestroyRenderer, which frees the renderer's textures itself and would leave
// dangling pointers in textures_. A sprite drawn again later gets a new texture from its kept
// surface.
void Sprite::ReleaseTextures(SDL_Renderer* renderer) {
    for (const Sprite* s : LiveSprites()) {
        auto& list = s->textures_;
        for (auto it = list.begin(); it != list.end();) {
            if (it->first == renderer) {
                SDL_DestroyTexture(it->second);
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace engine
