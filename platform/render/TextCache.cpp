/*
 * Renders strings to textures once and hands the same texture back while it stays in use. Get
 * looks up an entry by everything that shapes the pixels and, on a miss, takes an open font from
 * Font and renders with it. EndFrame moves the frame counter that stamps each use and now and then
 * drops stale entries. Fonts stay open until the cache is destroyed.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/runtime/Log.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw AssetError(std::string("fonts: SDL_ttf cannot start: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(const std::string& font, int pixelSize, int outline) {
    auto key = std::make_tuple(font, pixelSize, outline);
    // The outline is a setting of the font handle, so each outline width gets a handle of its own.
    // The file lookup is remembered by name and shared by all sizes.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    auto file = fontFiles_.find(font);
    if (file == fontFiles_.end()) file = fontFiles_.emplace(font, Assets::FindFont(font).string()).first;
    TTF_Font* f = TTF_OpenFont(file->second.c_str(), pixelSize);
    if (!f) throw AssetError("font '" + font + "': cannot open " + file->second + ": " + TTF_GetError());
    if (outline > 0) TTF_SetFontOutline(f, outline);
    fonts_.emplace(key, f);
    return f;
}

const TextCache::Entry& TextCache::Get(const std::string& font, int pixelSize, const std::string& text, int wrapWidth,
                                       int align, int outline) {
    outline = std::max(outline, 0);
    auto key = std::make_tuple(font, pixelSize, text, wrapWidth, align, outline);
    // Callers may hold an entry while asking for another, as DrawText does for outlines, so adding
    // an entry must not move the others.
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second;
    }
    Entry e;
    e.lastUsed = frame_;
    if (!text.empty() && pixelSize > 0) {
        TTF_Font* f = Font(font, pixelSize, outline);
        // Alignment is state on a handle shared by texts aligned differently, so it is set before
        // each render.
        TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                   : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_LEFT);
        // Rendered white, so the colour can be applied when drawing and is not part of the key.
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
        if (s) {
            e.width = s->w;
            e.height = s->h;
            e.texture = SDL_CreateTextureFromSurface(renderer_, s);
            if (e.texture) {
                SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);  // scaled texts stay smooth
            }
            SDL_FreeSurface(s);
        } else {
            Log::Warning("text '" + text.substr(0, 40) + "' (font " + font + "): cannot render: " + TTF_GetError());
        }
    }
    // Empty and failed renders are stored too, with a null texture; the warning is not repeated
    // while the entry lasts. A font that cannot be opened throws earlier and stores nothing.
    return entries_.emplace(std::move(key), e).first->second;
}

void TextCache::EndFrame(uint64_t keepFrames) {
    ++frame_;
    // Sweeps every 30th frame only. With keepFrames at 60, an entry last used in frame 10 survives
    // the sweep at 60 (age 50) and goes at 90 (age 80).
    if (frame_ % 30 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
