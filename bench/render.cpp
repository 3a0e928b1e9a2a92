// A headless 1920 x 1080 frame with 2,000 world sprites and 200 texts, against a
// bare SDL2 loop copying the same textures to the same places.
// Target: ratio (ours / bare) <= 1.25.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cmath>

#include "platform/loop/FrameLoop.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

struct Scene {
    World world;
    RenderSystem& render = RenderSystem::Of(world);
    RenderTarget* target = &render.UseHeadless(1920, 1080);
    std::vector<SpritePtr> sprites;
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
    };
    std::vector<Copy> bare;

    Scene() {
        SceneObject* cam = world.CreateObject("Main Camera");
        cam->transform()->SetPosition({960, 540, -10});
        cam->AddComponent<Camera>();
        for (int i = 0; i < 8; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(30 * i), 200, 120, 255));
            sprites.push_back(std::make_shared<Sprite>("bench" + std::to_string(i), s));
        }
        for (int i = 0; i < 2000; ++i) {
            SceneObject* o = world.CreateObject("S" + std::to_string(i));
            o->transform()->SetPosition({static_cast<float>((i * 37) % 1900 + 10), static_cast<float>((i * 53) % 1060 + 10), 0});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(sprites[i % 8]);
            r->sortingOrder = i % 5;
        }
        Canvas* canvas = world.CreateObject("Canvas", nullptr, true)->AddComponent<Canvas>();
        for (int i = 0; i < 200; ++i) {
            SceneObject* o = world.CreateObject("T" + std::to_string(i), canvas->transform(), true);
            RectTransform* rt = o->rectTransform();
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetSizeDelta({300, 40});
            rt->SetAnchoredPosition({static_cast<float>((i % 6) * 320 + 160), static_cast<float>((i / 6) * 32 + 20)});
            Text* t = o->AddComponent<Text>();
            t->text = "점수 Score " + std::to_string(i * 7919 % 100000);
            t->fontSize = 24;
        }
        render.Draw();  // textures made, texts rendered
        // The same copies for the bare loop, in the same order.
        std::vector<SpriteRenderer*> rs = world.FindObjectsOfType<SpriteRenderer>();
        std::stable_sort(rs.begin(), rs.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
        for (SpriteRenderer* r : rs) {
            Rect b = r->WorldBounds();
            bare.push_back({r->GetSprite()->TextureFor(target->Renderer()), {b.x, 1080 - b.YMax(), b.width, b.height}});
        }
        for (Text* t : world.FindObjectsOfType<Text>()) {
            const TextCache::Entry& e = target->Texts().Get(t->font, t->fontSize, t->text, 300, 0);
            Rect r = t->rectTransform()->WorldRect();
            bare.push_back({e.texture, {r.x, 1080 - r.YMax(), static_cast<float>(e.width), static_cast<float>(e.height)}});
        }
    }

    void BareFrame() {
        SDL_Renderer* r = target->Renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Copy& c : bare) SDL_RenderCopyF(r, c.texture, nullptr, &c.dst);
    }
};

Scene& TheScene() {
    static Scene s;
    return s;
}

void BM_Frame(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) s.render.Draw();
    state.counters["drawCalls"] = s.render.LastFrame().drawCalls;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

void BM_BareSdlFrame(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) s.BareFrame();
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

// Both, alternating, so that the ratio compares like with like.
void BM_FrameToBareRatio(benchmark::State& state) {
    Scene& s = TheScene();
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        s.render.Draw();
        auto t1 = std::chrono::steady_clock::now();
        s.BareFrame();
        auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n * 1000;
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
    state.counters["target_ratio"] = 1.25;
}
BENCHMARK(BM_FrameToBareRatio)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
