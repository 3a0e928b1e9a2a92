#pragma once
// Helpers for the UI tests: a canvas to build on and scene files written on the fly.
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace uitest {

using namespace engine;

inline RectTransform* AddRect(World& w, const std::string& name, Transform* parent, Vector2 anchorMin,
                              Vector2 anchorMax, Vector2 pivot, Vector2 pos, Vector2 size) {
    SceneObject* o = w.CreateObject(name, parent, true);
    RectTransform* rt = o->rectTransform();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

inline Canvas* MakeCanvas(World& w, const std::string& name = "Canvas") {
    SceneObject* o = w.CreateObject(name, nullptr, true);
    return o->AddComponent<Canvas>();
}

// A plain sprite of one colour.
inline SpritePtr SolidSprite(int w, int h, SDL_Color c = {255, 255, 255, 255}, const std::string& name = "solid") {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return std::make_shared<Sprite>(name, s);
}

// A scene file in the temp folder, removed with the object.
struct TempScene {
    std::filesystem::path file;
    explicit TempScene(const std::string& json, const std::string& name = "scene") {
        file = std::filesystem::temp_directory_path() /
               ("brindle_ui_" + name + "_" + std::to_string(::getpid()) + ".json");
        std::ofstream(file) << json;
    }
    ~TempScene() { std::filesystem::remove(file); }
};

}  // namespace uitest
