// bench-links: brindle_platform_sequence
// Frame costs of the core: sequences resuming, component updates, Instantiate.
#include <benchmark/benchmark.h>

#include "platform/loop/FrameLoop.h"
#include "platform/sequence/SequenceRunner.h"

using namespace engine;

namespace {

// The one component of all three benchmarks: its Update is a single addition, so the loop's own
// cost dominates, and `peer` gives the Instantiate benchmark references inside the copied tree.
struct Ticker : Component {
    BRINDLE_COMPONENT(Ticker, Component)
    int ticks = 0;
    float speed = 1;
    Ref<Ticker> peer;
    void Update() override { ticks += 1; }
    template <class V>
    void Reflect(V& v) {
        v.Field("ticks", ticks);
        v.Field("speed", speed);
        v.Field("peer", peer);
    }
};

// Never finishes, so all the started sequences stay alive through every timed frame. The counter
// is written through a pointer and must outlive the last step.
Sequence EveryFrame(int* counter) {
    for (;;) {
        co_await Wait::NextFrame();
        ++*counter;
    }
}

// One frame in which 10,000 sequences each resume after one frame.
void BM_TenThousandSequencesResume(benchmark::State& state) {
    World world;
    FrameLoop loop(world);
    SceneObject* o = world.CreateObject("host");
    auto* host = o->AddComponent<Ticker>();
    int counter = 0;
    for (int i = 0; i < 10000; ++i) StartSequence(host, EveryFrame(&counter));
    host->SetEnabled(false);  // only the sequences cost
    // An untimed frame first, to keep one-off start work out of the measurement.
    loop.Step();
    for (auto _ : state) loop.Step();
    benchmark::DoNotOptimize(counter);
    state.counters["resumes/frame"] = 10000;
}
BENCHMARK(BM_TenThousandSequencesResume)->Unit(benchmark::kMicrosecond);

// One frame of 10,000 components with Update.
void BM_TenThousandUpdates(benchmark::State& state) {
    World world;
    FrameLoop loop(world);
    for (int i = 0; i < 1000; ++i) {
        SceneObject* o = world.CreateObject("o");
        for (int c = 0; c < 10; ++c) o->AddComponent<Ticker>();
    }
    loop.Step();
    for (auto _ : state) loop.Step();
}
BENCHMARK(BM_TenThousandUpdates)->Unit(benchmark::kMicrosecond);

// Instantiate of a 50-object template with 100 components, references inside.
void BM_Instantiate50Objects100Components(benchmark::State& state) {
    World world;
    FrameLoop loop(world);
    SceneObject* root = world.CreateObject("root");
    std::vector<SceneObject*> objs{root};
    // Parent index (i - 1) / 2 makes a binary tree: objects 1 and 2 hang under the root, 49 under
    // 24.
    for (int i = 1; i < 50; ++i)
        objs.push_back(world.CreateObject("child", objs[static_cast<size_t>(i - 1) / 2]->transform()));
    std::vector<Ticker*> comps;
    // i % 50 goes round the objects twice, so each gets two components: numbers 0 and 50 both sit
    // on the root.
    for (int i = 0; i < 100; ++i) comps.push_back(objs[static_cast<size_t>(i) % 50]->AddComponent<Ticker>());
    // 7 and 100 share no factor, so each component is the peer of exactly one: 15 points to 105 %
    // 100 = 5, while 0 and 50 point to themselves.
    for (size_t i = 0; i < comps.size(); ++i) comps[i]->peer = comps[(i * 7) % comps.size()];
    root->SetActive(false);  // a prototype-like source
    for (auto _ : state) {
        SceneObject* copy = world.Instantiate(*root);
        benchmark::DoNotOptimize(copy);
        // Removing the copy is not timed. No frame is stepped here, so the end-of-frame work is
        // run by hand after each Destroy.
        state.PauseTiming();
        world.Destroy(copy);
        world.RunEndOfFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate50Objects100Components)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
