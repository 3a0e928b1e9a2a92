// Target: spawning and returning one object of a 10-object template, once the
// pool is warm, in at most 1 us per pair.
#include <benchmark/benchmark.h>

#include "framework/pooling/PoolingSystem_Manager.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace {

// Measures the cost of borrowing a ten-object template from a pool and handing it back, next to
// copying and destroying the same template. Each benchmark builds its own scene, whose pool is
// filled before timing starts, so only the loop bodies are timed. The first two cases differ in
// how many objects are out at once, one or all eight.
class Pooled : public engine::Component, public Brindle::PoolingSystem::IPooler {
    BRINDLE_COMPONENT(Pooled, engine::Component)
public:
    void InitializedByPoolingSystem() override {}
};

struct Scene {
    engine::World world;
    Brindle::FrameWork::PoolingSystem_Manager* pool = nullptr;
    Pooled* basePooler = nullptr;

    Scene() {
        engine::SceneObject* root = world.CreateObject("Template");
        basePooler = root->AddComponent<Pooled>();
        engine::Transform* parent = root->transform();
        // Nine parts and the root make ten objects. Every third part hangs from the root and the
        // others from the part before: 1 holds 2, 3 holds 4 and 4 holds 5, so the tree is both
        // wide and deep.
        for (int i = 1; i < 10; ++i)
            parent = world.CreateObject("Part", i % 3 ? parent : root->transform())->transform();
        root->SetActive(false);
        pool = world.CreateObject("Pools")->AddComponent<Brindle::FrameWork::PoolingSystem_Manager>();
        pool->Init_Func(0);
        pool->TryGeneratePool_Func("Template", basePooler, 8);
    }
};

void BM_SpawnAndDespawnWarm(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        engine::Component* c = scene.pool->Spawn_Func("Template", nullptr, 1);
        scene.pool->Despawn_Func("Template", c, true);
    }
    // One object is out at a time, so the eight loaded at the start must suffice; any other total
    // voids the result.
    if (scene.pool->GetTotalLoadedPoolerNum_Func("Template") != 8) state.SkipWithError("the pool grew");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpawnAndDespawnWarm)->Unit(benchmark::kNanosecond);

void BM_SpawnEightThenDespawnEight(benchmark::State& state) {
    Scene scene;
    engine::Component* out[8];
    for (auto _ : state) {
        // Takes as many as were loaded before returning any, so each round drains the pool.
        for (auto& c : out) c = scene.pool->Spawn_Func("Template", nullptr, 1);
        for (auto* c : out) scene.pool->Despawn_Func("Template", c, true);
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_SpawnEightThenDespawnEight)->Unit(benchmark::kNanosecond);

// For comparison: what a pool saves, a copy of the template and its destruction.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    Scene scene;
    engine::SceneObject* base = scene.basePooler->gameObject();
    for (auto _ : state) {
        engine::SceneObject* copy = scene.world.Instantiate(*base);
        scene.world.Destroy(copy);
        // Kept inside the timed loop so that destruction work left for the end of the frame is
        // counted too.
        scene.world.RunEndOfFrame();
    }
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
