// Number and date texts are built every frame by the HUD, counters and timers.
// Target: every case below stays under 1 microsecond per text on a desktop CPU.
#include <benchmark/benchmark.h>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"

namespace {

void GroupedGold(benchmark::State& state) {
    int gold = 1234567;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Format::N(gold++, 0));
}
BENCHMARK(GroupedGold);

void SecondsWithOneDecimal(benchmark::State& state) {
    float seconds = 9.95f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Format::N(seconds, 1));
        seconds += 0.02f;
    }
}
BENCHMARK(SecondsWithOneDecimal);

void FloatGeneralText(benchmark::State& state) {
    float value = 0.1f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Format::General(value));
        value += 0.37f;
    }
}
BENCHMARK(FloatGeneralText);

void ClockText(benchmark::State& state) {
    int ms = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::Format::Composite("{0:00}:{1:00}.{2:00}", ms / 60000, (ms / 1000) % 60, ms % 1000));
        ms += 17;
    }
}
BENCHMARK(ClockText);

void DefaultDateText(benchmark::State& state) {
    engine::DateTime t(2024, 2, 29, 13, 5, 9);
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.ToString());
        t = t.AddSeconds(1);
    }
}
BENCHMARK(DefaultDateText);

}  // namespace

BENCHMARK_MAIN();
