/*
 * RenderFixture sets up a camera, a canvas and an offscreen target. Frame() must run before any
 * pixel is read: it steps the loop and replaces the captured surface that OutputPixel() and At()
 * read.
 */
#pragma once
// A small headless render: a world, a frame loop and a software target, with
// pixels read back in canvas coordinates.
#include <SDL.h>

#include <string>

#include "platform/assets/Sprite.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Viewport.h"

namespace rendertest {

using namespace engine;

// Equality is exact and includes alpha, whereas Close() leaves alpha out.
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}
// The tolerance is per channel and absorbs rounding in blending, such as 127 against 128.
inline bool Close(Rgba x, Rgba y, int tol = 8) {
    return std::abs(x.r - y.r) <= tol && std::abs(x.g - y.g) <= tol && std::abs(x.b - y.b) <= tol;
}

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

inline SpritePtr Solid(int w, int h, SDL_Color c, const std::string& name = "solid") {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return std::make_shared<Sprite>(name, s);
}

// The world is declared first because the loop and the render system are initialised from it.
struct RenderFixture {
    World world;
    FrameLoop loop{world};
    RenderSystem& render = RenderSystem::Of(world);
    RenderTarget* target;
    Camera* camera;
    Canvas* canvas;
    // Owned by the fixture and null until the first Frame().
    SDL_Surface* frame = nullptr;

    explicit RenderFixture(int w = 480, int h = 270) {
        target = &render.UseHeadless(w, h);
        SceneObject* cam = world.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        // The middle of the 1920 x 1080 canvas, so a sprite at world (400, 300) appears at canvas
        // (400, 300).
        cam->transform()->SetPosition({960, 540, -10});
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {0, 0, 1, 1};
        canvas = world.CreateObject("Canvas", nullptr, true)->AddComponent<Canvas>();
    }
    ~RenderFixture() {
        if (frame) SDL_FreeSurface(frame);
    }
    // Steps one frame and reads it back.
    void Frame() {
        loop.Step();
        if (frame) SDL_FreeSurface(frame);
        frame = target->ReadPixels();
    }
    // Counts from the top-left corner and checks no bounds. Rows are stepped by pitch, as they may
    // be padded.
    Rgba OutputPixel(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // The pixel at a canvas point (origin bottom-left).
    Rgba At(float cx, float cy) const {
        // Clamping makes a point on the far edge readable: x 1920 maps to 480 in the default
        // output and reads column 479.
        Vector2 o = target->CanvasToOutput({cx, cy});
        int x = std::clamp(static_cast<int>(o.x), 0, frame->w - 1),
            y = std::clamp(static_cast<int>(o.y), 0, frame->h - 1);
        return OutputPixel(x, y);
    }
    // With both anchors and the pivot in the corner, the size delta is the plain size and the
    // position is the lower-left corner. The parameter hides the member, hence this->world.
    RectTransform* Rect(const std::string& name, Transform* parent, engine::Rect world) {
        SceneObject* o = this->world.CreateObject(name, parent ? parent : canvas->transform(), true);
        RectTransform* rt = o->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({world.width, world.height});
        rt->SetPosition({world.x, world.y, 0});
        return rt;
    }
};

}  // namespace rendertest
