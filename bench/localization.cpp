// Target: a localized text by key, in the player's language, in at most 200 ns.
// bench-links: brindle_game brindle_framework brindle_platform
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "framework/localization/LczLibrary.h"
#include "framework/time/TimeSystem_Manager.h"
#include "game/services/DataBase_Manager.h"
#include "game/services/LocalizeSystem_Manager.h"
#include "game/services/SaveSystem_Manager.h"
#include "game/services/UserSystem_Manager.h"
#include "platform/device/Device.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"

namespace {

// The game's data, save, user and localization systems on the shipped table, in a scratch data folder.
struct Scene {
    // The process id keeps parallel runs apart. Every Scene of one process uses the same path, so
    // only one may be alive at a time.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brindle-bench-lcz-" + std::to_string(getpid()));
    // A pointer, so that the constructor can set up the process-wide settings before the world
    // exists and the destructor can end it before the folder goes. The world owns the two
    // components below.
    engine::World* world = nullptr;
    ::LocalizeSystem_Manager* lcz = nullptr;
    ::UserSystem_Manager* user = nullptr;

    Scene() {
        engine::Log::SetQuiet(true);
        engine::SettingsStore::SetDataDir(dir);
        // With no servers listed, the time system has none to ask, so the network does not affect
        // the timings.
        engine::NetworkTimeSettings offline;
        offline.servers.clear();
        Brindle::TimeSystem_Manager::SetNetworkTimeSettings(offline);
        // Fixes the device language, so results do not depend on the machine's own; the first
        // benchmark expects the English text.
        engine::Device::SetLanguageOverride(engine::SystemLanguage::English);
        world = new engine::World;
        ::DataBase_Manager* db = ::DataBase_Manager::Instance();
        engine::SceneObject* o = world->CreateObject("Systems");
        auto* save = o->AddComponent<::SaveSystem_Manager>();
        user = o->AddComponent<::UserSystem_Manager>();
        lcz = o->AddComponent<::LocalizeSystem_Manager>();
        // Every system finishes a layer before any starts the next, with data first and
        // localization last within each layer.
        for (int layer = 0; layer < 3; ++layer) {
            if (db) db->Init_Func(layer);
            save->Init_Func(layer);
            user->Init_Func(layer);
            lcz->Init_Func(layer);
        }
    }
    // The world goes first, while its systems can still reach their data folder.
    ~Scene() {
        delete world;
        std::filesystem::remove_all(dir);
    }
};

void BM_LookupInThePlayersLanguage(benchmark::State& state) {
    Scene scene;
    // Checked before timing, so that a failed lookup is not measured as a fast one; after
    // SkipWithError the loop below does not run.
    if (scene.lcz->GetLcz_Func("Language_English") != "English")
        state.SkipWithError("the shipped table has no Language_English");
    for (auto _ : state) benchmark::DoNotOptimize(scene.lcz->GetLcz_Func("Language_English"));
}
BENCHMARK(BM_LookupInThePlayersLanguage)->Unit(benchmark::kNanosecond);

// Passes the language explicitly, so the cost is that of a lookup independent of the player's
// setting.
void BM_LookupInAGivenLanguage(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.lcz->GetLcz_Func("Title", engine::SystemLanguage::Korean));
}
BENCHMARK(BM_LookupInAGivenLanguage)->Unit(benchmark::kNanosecond);

void BM_SetLabelFromKey(benchmark::State& state) {
    Scene scene;
    engine::Text* label = scene.world->CreateObject("Label", nullptr, true)->AddComponent<engine::Text>();
    // The key never changes, so from the second pass on the label is given the text it already
    // holds.
    for (auto _ : state) Brindle::FrameWork::LczLibrary::SetLcz_Func(label, "Option");
}
BENCHMARK(BM_SetLabelFromKey)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
