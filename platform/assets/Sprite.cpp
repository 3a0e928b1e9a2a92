#include "platform/assets/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {
// Every live sprite, so that a renderer going away can free its textures.
std::unordered_set<const Sprite*>& LiveSprites() {
    static std::unordered_set<const Sprite*> live;
    return live;
}
}  // namespace

Sprite::Sprite(std::string path, SDL_Surface* surface) : path_(std::move(path)), surface_(surface) {
    LiveSprites().insert(this);
}

Sprite::~Sprite() {
    LiveSprites().erase(this);
    for (auto& [renderer, texture] : textures_) SDL_DestroyTexture(texture);
    if (surface_) SDL_FreeSurface(surface_);
}

int Sprite::Width() const { return surface_ ? surface_->w : 0; }
int Sprite::Height() const { return surface_ ? surface_->h : 0; }

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer) const {
    if (!surface_ || !renderer) return nullptr;
    for (auto& [r, t] : textures_) {
        if (r == renderer) return t;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Sprites drawn larger or smaller than their pixels are filtered, not blocky.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_.emplace_back(renderer, t);
    return t;
}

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
