// A headless 1920 x 1080 frame with 2,000 world sprites and 200 texts, against a
// bare SDL2 loop copying the same textures to the same places.
// Target: ratio (ours / bare) <= 1.25.
// And a frame of ten sprites among 10,000 idle objects against the ten alone
// (target: ratio <= 1.2).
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
            o->transform()->SetPosition(
                {static_cast<float>((i * 37) % 1900 + 10), static_cast<float>((i * 53) % 1060 + 10), 0});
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
            bare.push_back(
                {e.texture, {r.x, 1080 - r.YMax(), static_cast<float>(e.width), static_cast<float>(e.height)}});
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

// Runs `measured` and `baseline` in turn, so that their ratio compares like
// with like; reports both times (in ms) and measured / baseline.
template <class A, class B>
void AlternatingRatio(benchmark::State& state, A&& measured, B&& baseline, const char* measuredName,
                      const char* baselineName, double targetRatio) {
    double m = 0, b = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        measured();
        auto t1 = std::chrono::steady_clock::now();
        baseline();
        auto t2 = std::chrono::steady_clock::now();
        m += std::chrono::duration<double>(t1 - t0).count();
        b += std::chrono::duration<double>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters[measuredName] = m / n * 1000;
    state.counters[baselineName] = b / n * 1000;
    state.counters["ratio"] = b > 0 ? m / b : 0;
    state.counters["target_ratio"] = targetRatio;
}

void BM_FrameToBareRatio(benchmark::State& state) {
    Scene& s = TheScene();
    AlternatingRatio(
        state, [&] { s.render.Draw(); }, [&] { s.BareFrame(); }, "ours_ms", "bare_ms", 1.25);
}
BENCHMARK(BM_FrameToBareRatio)->Unit(benchmark::kMillisecond)->MinTime(2);

// Ten drawn sprites alone, and the same ten among 10,000 idle objects (inactive,
// each holding a sprite renderer, a camera and a canvas of its own), one whole
// frame of the loop on a small target so that the drawing does not hide what
// the frame walks. Target: ratio (among idle / alone) <= 1.2.
struct IdleScene {
    World world;
    FrameLoop loop{world};
    RenderSystem& render = RenderSystem::Of(world);

    explicit IdleScene(int idle) {
        render.UseHeadless(192, 108);
        SceneObject* cam = world.CreateObject("Main Camera");
        cam->transform()->SetPosition({960, 540, -10});
        cam->AddComponent<Camera>();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 60, 255));
        SpritePtr sprite = std::make_shared<Sprite>("idle-bench", s);
        for (int i = 0; i < 10; ++i) {
            SceneObject* o = world.CreateObject("Drawn" + std::to_string(i));
            o->transform()->SetPosition({static_cast<float>(100 + i * 170), 540, 0});
            o->AddComponent<SpriteRenderer>()->SetSprite(sprite);
        }
        for (int i = 0; i < idle; ++i) {
            SceneObject* o = world.CreateObject("Idle" + std::to_string(i), nullptr, i % 10 == 0);
            o->SetActive(false);
            o->AddComponent<SpriteRenderer>()->SetSprite(sprite);
            if (i % 10 == 0) o->AddComponent<Canvas>();
            if (i % 100 == 0) o->AddComponent<Camera>();
        }
        loop.Step();
    }
};

void BM_TenSpritesAmongIdleToAlone(benchmark::State& state) {
    static IdleScene alone(0), crowded(10000);
    AlternatingRatio(
        state, [&] { crowded.loop.Step(); }, [&] { alone.loop.Step(); }, "among_idle_ms", "alone_ms", 1.2);
    state.counters["sprites_drawn"] = crowded.render.LastFrame().sprites;
}
BENCHMARK(BM_TenSpritesAmongIdleToAlone)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
