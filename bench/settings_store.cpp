// Settings store and analytics queue costs on the main thread.
// Targets (local SSD): a durable write of a 2 KB save record under 10 ms, a read
// under 50 us, recording an analytics event under 10 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/store/SettingsStore.h"

namespace {

// Times writing and reading a save record in a settings store, and recording an analytics event
// through a service built on such a store. Each benchmark opens its store in a fresh temporary
// folder, which is removed when the benchmark function returns. The folder is declared before the
// store, so the store is destroyed first and its directory still exists while it closes.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindle-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so after success the pattern holds the
        // real folder name.
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Folder() {
        // The error_code overload reports a failed removal through ec, not by throwing out of a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

std::string Record(std::size_t size) {
    // Padding stops at exactly size characters; a size below the prefix's length returns the whole
    // prefix.
    std::string text = R"({"playtime":0,"isBgmOn":true,"langTypeID":23,"userCommonData":{"tryCount":)";
    while (text.size() < size) text += "0";
    return text;
}

void BM_SetSaveRecord(benchmark::State& state) {
    Folder folder;
    auto store = engine::SettingsStore::Open(folder.path);
    std::string record = Record(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) store->SetString("!B@r#i$n%d^l&e*", record);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetSaveRecord)->Arg(2048)->Arg(256 * 1024)->Unit(benchmark::kMillisecond);

void BM_GetSaveRecord(benchmark::State& state) {
    Folder folder;
    auto store = engine::SettingsStore::Open(folder.path);
    store->SetString("!B@r#i$n%d^l&e*", Record(2048));
    for (auto _ : state) benchmark::DoNotOptimize(store->GetString("!B@r#i$n%d^l&e*"));
}
BENCHMARK(BM_GetSaveRecord)->Unit(benchmark::kMicrosecond);

void BM_RecordAnalyticsEvent(benchmark::State& state) {
    Folder folder;
    auto store = engine::SettingsStore::Open(folder.path);
    engine::AnalyticsService service(*store);
    int n = 0;
    for (auto _ : state) {
        // The stage number rises with each event, so successive events differ.
        service.CustomData("LogEvent_Defeat", {{"StageID", n++},
                                               {"BestStageID", 12},
                                               {"TryCount", 3},
                                               {"AttackUp", 2},
                                               {"HpMaxUp", 0},
                                               {"HealUp", 1},
                                               {"GoldRewardUp", 0},
                                               {"AllKill", 3}});
    }
}
BENCHMARK(BM_RecordAnalyticsEvent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
