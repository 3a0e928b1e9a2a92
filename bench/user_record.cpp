// The CPU side of a save: the user record to JSON text, and saved text back to a record.
// Targets: a record with a full purse to text under 50 us, text to record under 100 us
// (the store write itself is in settings_store).
// bench-links: brindle_game_services
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/time/TimeSystem_Manager.h"
#include "game/services/UserData.h"
#include "game/services/UserSystem_Manager.h"
#include "platform/core/World.h"

namespace {

UserData FullRecord() {
    UserData record;
    record.userCommonData.tryCount = 1234;
    record.userCommonData.bestStage = 57;
    record.lastOffTime = Brindle::DateTimeTick(engine::DateTime(2026, 6, 1, 12, 0, 0));
    for (WealthType type : {WealthType::None, WealthType::Gold, WealthType::Dia}) {
        record.userWealthDataList.push_back(std::make_shared<UserWealthData>(type, 987654));
    }
    return record;
}

struct Offline {
    Offline() {
        engine::NetworkTimeSettings settings;
        settings.servers.clear();
        Brindle::TimeSystem_Manager::SetNetworkTimeSettings(settings);
    }
};

void BM_RecordToText(benchmark::State& state) {
    Offline offline;
    engine::World world;  // the record's times read the framework clock
    const UserData record = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJson_Func().dump());
}
BENCHMARK(BM_RecordToText)->Unit(benchmark::kMicrosecond);

void BM_TextToRecord(benchmark::State& state) {
    Offline offline;
    engine::World world;
    const std::string text = FullRecord().ToJson_Func().dump();
    for (auto _ : state) {
        UserData record;
        std::string error;
        benchmark::DoNotOptimize(::UserSystem_Manager::TryParseUserData_Func(text, record, error));
    }
}
BENCHMARK(BM_TextToRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
