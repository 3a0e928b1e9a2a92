// Target: 5,000 running tweens advanced one frame in at most 1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

constexpr int kTweens = 5000;

struct Scene {
    World world;
    FrameLoop loop{world};
    std::vector<Tween> tweens;

    Scene() {
        for (int i = 0; i < kTweens; ++i) {
            SceneObject* o = world.CreateObject("T", nullptr, true);
            Image* img = o->AddComponent<Image>();
            // A mix of the shortcuts the game runs; long enough never to finish.
            switch (i % 4) {
                case 0: tweens.push_back(Tweens::ScaleTo(o->transform(), 2.0f, 1e6f)); break;
                case 1: tweens.push_back(Tweens::LocalMoveTo(o->transform(), {100, 50, 0}, 1e6f)); break;
                case 2: tweens.push_back(Tweens::FillTo(img, 0.0f, 1e6f).SetEase(Ease::OutElastic)); break;
                default: tweens.push_back(Tweens::ColorTo(img, Color::Red(), 1e6f)); break;
            }
        }
        loop.Step();  // past the frame the tweens were made in
    }
};

void BM_AdvanceRunningTweens(benchmark::State& state) {
    Scene scene;
    TweenSystem& tweens = TweenSystem::Of(scene.world);
    for (auto _ : state) tweens.OnPhase(FramePhase::Tweens);
    if (tweens.ActiveCount() != kTweens) state.SkipWithError("tweens ended early");
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_AdvanceRunningTweens)->Unit(benchmark::kMicrosecond);

void BM_WholeFrameWithRunningTweens(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.loop.Step();
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_WholeFrameWithRunningTweens)->Unit(benchmark::kMicrosecond);

void BM_PunchRestart(benchmark::State& state) {
    // The button punch: one kept tween per node, restarted on every press.
    Scene scene;
    SceneObject* node = scene.world.CreateObject("Button");
    Tween punch = Tweens::PunchScale(node->transform(), {1, 1, 1}, 0.2f).SetAutoKill(false).Pause();
    for (auto _ : state) {
        punch.Restart();
        benchmark::DoNotOptimize(punch.IsPlaying());
    }
}
BENCHMARK(BM_PunchRestart);

}  // namespace

BENCHMARK_MAIN();
