/*
 * Creates and owns the SDL objects behind a frame, and places a 1920x1080 canvas inside an output
 * of another size. Both factories fill a private object step by step and throw RenderError at the
 * first failure; the destructor then frees whatever had been made. Scale, rect and point mapping
 * are computed from the current output size on each call, so they follow a resize without being
 * told. Reading a frame back takes the surface when headless and the renderer's pixels otherwise.
 */
#include "platform/render/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/assets/Sprite.h"
#include "platform/device/AppIdentity.h"

namespace engine {
namespace {
void EnsureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw RenderError(std::string("video: SDL cannot start: ") + SDL_GetError());
}
}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::CreateWindowed(int width, int height, const std::string& title) {
    EnsureVideo();
    std::unique_ptr<RenderTarget> t(new RenderTarget);
    const std::string shown = title.empty() ? AppIdentity::Current().windowTitle : title;
    t->window_ = SDL_CreateWindow(shown.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!t->window_) throw RenderError(std::string("window: cannot open a window: ") + SDL_GetError());
    t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The second try asks for no features, so a machine without acceleration or vsync can still
    // open the window.
    if (!t->renderer_) t->renderer_ = SDL_CreateRenderer(t->window_, -1, 0);
    if (!t->renderer_) throw RenderError(std::string("window: no renderer: ") + SDL_GetError());
    // Lets plain fills with an alpha below 1 blend; SDL's default overwrites.
    SDL_SetRenderDrawBlendMode(t->renderer_, SDL_BLENDMODE_BLEND);
    t->texts_ = std::make_unique<TextCache>(t->renderer_);
    return t;
}

std::unique_ptr<RenderTarget> RenderTarget::CreateHeadless(int width, int height) {
    if (width <= 0 || height <= 0)
        throw RenderError("headless target: size " + std::to_string(width) + "x" + std::to_string(height) +
                          " is not positive");
    std::unique_ptr<RenderTarget> t(new RenderTarget);
    // Needs no video subsystem, so EnsureVideo is not called here.
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!t->surface_) throw RenderError(std::string("headless target: no surface: ") + SDL_GetError());
    t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->renderer_) throw RenderError(std::string("headless target: no software renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(t->renderer_, SDL_BLENDMODE_BLEND);
    t->texts_ = std::make_unique<TextCache>(t->renderer_);
    return t;
}

RenderTarget::~RenderTarget() {
    // The order matters: cached textures belong to the renderer and go before it, and the renderer
    // goes before the surface or window it draws to. The null checks serve objects left half built
    // by a factory that threw.
    texts_.reset();
    if (renderer_) {
        Sprite::ReleaseTextures(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

int RenderTarget::Width() const {
    int w = 0, h = 0;
    // Asks the renderer, not the window: on a high-DPI display the output has more pixels than the
    // window's size says.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderTarget::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

float RenderTarget::CanvasScale() const {
    // The tighter side wins: 1280x1024 gives min(0.667, 0.948) = 0.667, so the canvas takes
    // 1280x720 with bars of 152 above and below.
    return std::min(static_cast<float>(Width()) / 1920.0f, static_cast<float>(Height()) / 1080.0f);
}

Rect RenderTarget::CanvasRect() const {
    float s = CanvasScale();
    float w = 1920 * s, h = 1080 * s;
    return {(static_cast<float>(Width()) - w) / 2, (static_cast<float>(Height()) - h) / 2, w, h};
}

Vector2 RenderTarget::CanvasToOutput(Vector2 c) const {
    Rect r = CanvasRect();
    float s = CanvasScale();
    // Canvas y runs upwards, so it is measured from the top first: in that 1280x1024 output, (0,
    // 0) lands at (0, 872).
    return {r.x + c.x * s, r.y + (1080 - c.y) * s};
}

void RenderTarget::Present() {
    if (window_) SDL_RenderPresent(renderer_);
}

SDL_Surface* RenderTarget::ReadPixels() const {
    if (surface_) return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    int w = Width(), h = Height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Reads the back buffer, whose content is undefined once presented, so this must run before
    // Present. Null means failure, with the reason in SDL_GetError.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

void RenderTarget::SavePng(const std::string& file) const {
    SDL_Surface* s = ReadPixels();
    if (!s) throw RenderError("screenshot '" + file + "': cannot read the frame: " + SDL_GetError());
    int rc = IMG_SavePNG(s, file.c_str());
    // Freed before the result is checked, so the throw below does not leak it.
    SDL_FreeSurface(s);
    if (rc != 0) throw RenderError("screenshot '" + file + "': cannot write the PNG: " + IMG_GetError());
}

}  // namespace engine
