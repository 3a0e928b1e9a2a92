// bench-links: brindle_game_app
// A crowded field: the autoplay bot plays with every spawner's intervals divided
// by 10 and the party's hit points kept full, so the crowd grows to hundreds of
// enemies. Each frame's processor time (the whole frame, and its fixed steps:
// FixedUpdate, physics and trigger reports; the physics steps alone) is averaged per band of live
// enemies. Target: a frame at 240+ enemies costs at most 6x a frame at 40-79.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <stdlib.h>

#include "app/game/AutoplayBot.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/enemies/Enemy_Script.h"
#include "game/flow/GameSystem_Manager.h"
#include "game/party/Player_Manager.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/SceneLoader.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/FrameStats.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Random.h"
#include "platform/store/SettingsStore.h"

using namespace engine;

namespace {

// Gives the process its own settings folder and deletes it at exit, so runs neither share settings
// nor leave them behind.
struct DataFolder {
    std::filesystem::path dir;
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindle-bench-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in the string's own buffer, so `dir` can
        // be set only after it succeeds.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder from " + pattern);
        dir = pattern;
        SettingsStore::SetDataDir(dir);
    }
    ~DataFolder() {
        // With an error code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
const DataFolder kData;

// Bands of live enemies: [from, next band's from).
constexpr std::array<int, 6> kBands = {0, 5, 40, 80, 160, 240};
// 25,200 frames, seven minutes of game time at 60 frames a second: the cap if the game does not
// end sooner.
constexpr int kFrames = 60 * 420;

// Counts enemies that are active and not dying, each adding 0 or 1. Without a spawn manager the
// count is 0.
int LiveEnemies() {
    int n = 0;
    if (EnemySpawn_Manager* spawns = EnemySpawn_Manager::Instance.Get()) {
        for (Enemy_Script* e : spawns->GetEnemyClassAll_Func())
            n += e->gameObject()->ActiveInHierarchy() && !e->IsDying();
    }
    return n;
}

// The physics steps' own processor time: one clock placed before the physics
// world in the world's list of services and one after it.
double physicsSeconds = 0;
// The first clock subtracts the time at which the phase reaches it and the second adds its own, so
// each step leaves end minus start: -2.000 + 2.003 adds 0.003 s. Several steps in one frame add
// up. The bool makes them two types, so one world can hold both.
template <bool End>
struct PhysicsClock : WorldSystem {
    explicit PhysicsClock(World&) {}
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::PhysicsStep)
            physicsSeconds += End ? FrameStats::ThreadSeconds() : -FrameStats::ThreadSeconds();
    }
};

// Must run once per game, since each call divides again: an interval of 5 would become 0.5, then
// 0.05. The caller's `crowded` flag sees to that.
void Crowd(World& world) {
    for (EnemySpawn_Script* s : world.FindObjectsOfType<EnemySpawn_Script>()) {
        s->spawnInterval_Calc /= 10;
        s->spawnInterval_DecreaseTime /= 10;
        s->spawnInterval_MaxDecreaseTime /= 10;
    }
}

void BM_CrowdedField(benchmark::State& state) {
    struct Band {
        double frameMs = 0, fixedMs = 0, physicsMs = 0;
        int frames = 0;
    };
    std::array<Band, kBands.size()> bands{};
    int most = 0;
    for (auto _ : state) {
        bands = {};
        // Seeded before the world exists, so loading and play draw from the same random sequence
        // in every run.
        Random::SeedDefault(5);
        World world;
        // These three calls fix the order of the services. They must stay together and ahead of
        // the scene load, or the physics world could be made outside the two clocks.
        world.GetSystem<PhysicsClock<false>>();
        PhysicsWorld::Of(world);
        world.GetSystem<PhysicsClock<true>>();
        RenderSystem& render = RenderSystem::Of(world);
        render.UseHeadless(1920, 1080);
        render.SetDrawOnlyForScreenshots(true);
        FrameLoop loop(world, true);
        std::filesystem::path settings = ResourcePath::TryFind("scenes/BuildSettings", {".json"});
        if (!settings.empty())
            world.SetBuildScenes(SceneLoader::ParseFile(settings)["scenes"].get<std::vector<std::string>>());
        world.LoadSceneNow("scenes/Game");
        FrameStats stats;
        loop.SetFrameStats(&stats);
        brindle_app::AutoplayBot bot(world, brindle_app::Autoplay::Bot, 5);
        bool crowded = false;
        for (int frame = 0; frame < kFrames; ++frame) {
            GameSystem_Manager* g = GameSystem_Manager::Instance.Get();
            // Also stops when there is no game manager; the bands then stay empty and the counters
            // read 0.
            if (!g || g->gameState == GameState::Defeat || g->gameState == GameState::Victory) break;
            if (g->gameState == GameState::Play && !crowded) {
                Crowd(world);
                crowded = true;
            }
            // Refilled before every step, so damage cannot add up from frame to frame and end the
            // game early.
            if (Player_Manager* p = Player_Manager::Instance.Get()) p->healthPoint_Recent = p->healthPoint_Max;
            bot.Tick();
            // Taken before the step: a frame belongs to the band of the enemies it began with.
            int live = LiveEnemies();
            physicsSeconds = 0;
            loop.Step();
            if (!crowded) continue;
            most = std::max(most, live);
            // Walks down from the top band to the first whose lower bound is not above `live`: 57
            // passes 240, 160 and 80 and stops at 40. The first bound is 0, so the search always
            // ends.
            size_t b = kBands.size() - 1;
            while (live < kBands[b]) --b;
            const auto& phases = stats.LastFramePhases();
            double ms = 0;
            for (double p : phases) ms += p;
            bands[b].frameMs += ms;
            bands[b].fixedMs += phases[size_t(FrameStats::Phase::FixedSteps)];
            // The clocks count seconds and the frame phases milliseconds, hence the 1000.
            bands[b].physicsMs += physicsSeconds * 1000;
            ++bands[b].frames;
        }
    }
    // A band that no frame fell into gives 0 instead of a division by zero.
    auto mean = [](double sum, int n) { return n > 0 ? sum / n : 0.0; };
    for (size_t b = 0; b < kBands.size(); ++b) {
        // The upper end is one below the next bound, giving "0-4", "5-39" and so on; the last band
        // is "240+".
        std::string name =
            std::to_string(kBands[b]) + (b + 1 < kBands.size() ? "-" + std::to_string(kBands[b + 1] - 1) : "+");
        state.counters["frame_us_" + name] = mean(bands[b].frameMs, bands[b].frames) * 1000;
        state.counters["fixed_us_" + name] = mean(bands[b].fixedMs, bands[b].frames) * 1000;
        state.counters["physics_us_" + name] = mean(bands[b].physicsMs, bands[b].frames) * 1000;
        state.counters["frames_" + name] = bands[b].frames;
    }
    // Indexes 2 and 5 are the 40-79 and 240+ bands; they must follow any change to kBands.
    double at40 = mean(bands[2].frameMs, bands[2].frames), at240 = mean(bands[5].frameMs, bands[5].frames);
    state.counters["most_enemies"] = most;
    // A ratio of 0 means that one of the two bands had no frames, not that crowds are cheap.
    state.counters["ratio_240_to_40"] = at40 > 0 ? at240 / at40 : 0;
    double physics40 = mean(bands[2].physicsMs, bands[2].frames),
           physics240 = mean(bands[5].physicsMs, bands[5].frames);
    state.counters["physics_ratio_240_to_40"] = physics40 > 0 ? physics240 / physics40 : 0;
    state.counters["target_ratio"] = 6;
}
// One iteration is one whole game. The reported time includes the scene load; the figures to read
// are the counters.
BENCHMARK(BM_CrowdedField)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
