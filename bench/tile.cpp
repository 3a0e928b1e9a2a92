// Nearest empty cell on a 100 x 100 grid that is 90 % full.
// Target (one core): <= 20 us per search with the empty cells scattered at
// random. The second case, every empty cell in a band along the left edge and
// the start in the middle, walks about 6,500 cells: a worst case for scale.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/tile/TileSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace {

namespace T = Brindle::FrameWork::Tile;

class BenchTile : public T::Tile_Class {
    BRINDLE_COMPONENT(BenchTile, T::Tile_Class)
public:
    std::string GetTileGroupType() const override { return "Block"; }
    void Pushed_Func(Tile_Class*, T::DirectionType) override {}

protected:
    void MoveFail_Func() override {}
};

struct FullGrid {
    engine::World world;
    T::TileSystem* grid = nullptr;

    // Fills every cell for which isEmpty is false.
    template <class F>
    explicit FullGrid(F isEmpty) {
        grid = world.CreateObject("Grid")->AddComponent<T::TileSystem>();
        grid->Init_Func();
        grid->Activate_Func(100, 100);
        for (int x = 0; x < 100; ++x) {
            for (int y = 0; y < 100; ++y) {
                if (isEmpty(x, y)) continue;
                auto* t = world.CreateObject("Tile")->AddComponent<BenchTile>();
                t->Activate_Func(x, y, grid, true, false);
            }
        }
    }
};

void Search(benchmark::State& state, FullGrid& g, const std::vector<T::TilePosData>& starts) {
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        const T::TilePosData s = starts[i++ % starts.size()];
        T::TilePosData result;
        found += g.grid->TryGetNearEmptyTile_Func(s, result, T::DirectionType::Up, 0, true) ? 1 : 0;
        benchmark::DoNotOptimize(result);
    }
    if (found != static_cast<int>(state.iterations())) state.SkipWithError("a search failed");
}

void BM_NearEmpty_Scattered(benchmark::State& state) {
    std::mt19937 rng(7);
    std::vector<int> cells(10000);
    for (int i = 0; i < 10000; ++i) cells[i] = i;
    std::shuffle(cells.begin(), cells.end(), rng);
    std::vector<bool> empty(10000, false);
    for (int i = 0; i < 1000; ++i) empty[cells[i]] = true;
    FullGrid g([&](int x, int y) { return empty[x * 100 + y]; });
    std::vector<T::TilePosData> starts;
    for (int i = 0; i < 256; ++i) starts.push_back({static_cast<int>(rng() % 100), static_cast<int>(rng() % 100)});
    Search(state, g, starts);
}
BENCHMARK(BM_NearEmpty_Scattered)->Unit(benchmark::kMicrosecond);

void BM_NearEmpty_FarBand(benchmark::State& state) {
    FullGrid g([](int x, int) { return x < 10; });
    Search(state, g, {{50, 50}});
}
BENCHMARK(BM_NearEmpty_FarBand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
