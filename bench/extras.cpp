// Parallax and layer sorting of 1,000 sprites in one frame.
// Target (one core): one scroll of 1,000 parallax elements in four groups and
// the drawing order of 1,000 sprites on a grid, together under 0.5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/extras/LayerSorting_System.h"
#include "framework/extras/ParallaxScrolling_Script.h"
#include "platform/core/World.h"

namespace {

namespace X = Brindle::FrameWork::Extras;

// Times one parallax scroll and one sorting pass over the same 1,000 sprites as a single figure.
// Each sprite's transform goes into one of four parallax groups, while the sprite itself is given
// a layer and order on every pass. The sorting component is initialized first, and the parallax
// component is activated only once its groups are filled.
enum class Layer { Ground, Unit, Effect };

class BenchSorting : public X::LayerSorting_System<Layer> {
    BRINDLE_COMPONENT(BenchSorting, X::LayerSorting_System<Layer>)
protected:
    // Must cover every value the benchmark casts from i % 3.
    std::vector<Layer> Init_LayerType_Func() override { return {Layer::Ground, Layer::Unit, Layer::Effect}; }
};

class BenchParallax : public X::ParallaxScrolling_Script {
    BRINDLE_COMPONENT(BenchParallax, X::ParallaxScrolling_Script)
};

void BM_ParallaxAndSorting1000(benchmark::State& state) {
    engine::World world;
    auto* parallax = world.CreateObject("Parallax", nullptr, true)->AddComponent<BenchParallax>();
    auto* sorting = world.CreateObject("Sorting", nullptr, true)->AddComponent<BenchSorting>();
    sorting->Init_Func(0);
    parallax->elemGroupArr.resize(4);
    std::vector<engine::SpriteRenderer*> sprites;
    for (int i = 0; i < 1000; ++i) {
        auto* o = world.CreateObject("Sprite", nullptr, true);
        // A grid of 40 columns and 25 rows: i = 85 is column 5, row 2, at (240, 96).
        o->transform()->SetPosition({static_cast<float>(i % 40) * 48, static_cast<float>(i / 40) * 48, 0});
        sprites.push_back(o->AddComponent<engine::SpriteRenderer>());
        auto& g = parallax->elemGroupArr[i % 4];
        // Groups 0 to 3 get rates 0, 0.25, 0.5 and 0.75; each member writes its group's same value
        // again.
        g.addMovePosRate = 0.25f * static_cast<float>(i % 4);
        g.elemArr.push_back({o->transform(), {}});
    }
    parallax->Activate_Func();
    float x = 0;
    for (auto _ : state) {
        // Advances on every pass so that no scroll repeats the previous position.
        x += 1.5f;
        parallax->OnScrolling_Func({x, 3});
        for (int i = 0; i < 1000; ++i) sorting->SetLayerSort_Func(sprites[i], static_cast<Layer>(i % 3), i / 40, i % 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ParallaxAndSorting1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
