// bench-links: brindle_framework_numbers
// Large-number arithmetic and texts. Targets: Infinite add <= 50 ns, its short
// text <= 300 ns per operation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/numbers/Infinite.h"
#include "framework/numbers/Vast.h"

using Brindle::Infinite::Infinite;
using Brindle::Vast::Vast;

namespace {

// Times addition, multiplication and short texts for two large-number types, Infinite and Vast.
// Operands are built before each loop from fixed texts or seeds, so parsing and construction of
// the inputs are not timed and every run sees the same values. Results are handed to DoNotOptimize
// so that the work is not removed.
Infinite InfiniteA() { return Infinite::ToInfinite("123,456,789,012,345.678"); }
// One group of three digits shorter than the other operand, so the two differ in magnitude.
Infinite InfiniteB() { return Infinite::ToInfinite("987,654,321,098.765"); }

// A number with 20 groups above the units.
Vast Vast20(int seed) {
    std::vector<int> groups;
    // The + 1 keeps every group above zero. Seed 1 gives 38, 139, 240 and so on; seed 2 gives 75,
    // 176, 277.
    for (int i = 0; i < 20; ++i) groups.push_back((seed * 37 + i * 101) % 1000 + 1);
    return Vast(groups);
}

void BM_InfiniteAdd(benchmark::State& state) {
    Infinite a = InfiniteA(), b = InfiniteB();
    for (auto _ : state) {
        // Makes the compiler treat the operands as unknown on each pass; otherwise it could
        // compute the sum once and reuse it.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        Infinite c = a + b;
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_InfiniteAdd);

void BM_InfiniteMultiply(benchmark::State& state) {
    Infinite a = InfiniteA(), b = InfiniteB();
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        Infinite c = a * b;
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_InfiniteMultiply);

void BM_InfiniteShortText(benchmark::State& state) {
    Infinite a = InfiniteA();
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        // A new string on every pass, so its construction and destruction are part of the time.
        std::string s = a.ToString();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_InfiniteShortText);

void BM_VastAdd20Groups(benchmark::State& state) {
    Vast a = Vast20(1), b = Vast20(2);
    for (auto _ : state) {
        Vast c = a + b;  // pooled; back in the pool at the end of the iteration
        benchmark::DoNotOptimize(c.Values().data());
    }
}
BENCHMARK(BM_VastAdd20Groups);

void BM_VastMultiply20Groups(benchmark::State& state) {
    Vast a = Vast20(1), b = Vast20(2);
    for (auto _ : state) {
        Vast c = a * b;
        benchmark::DoNotOptimize(c.Values().data());
    }
}
BENCHMARK(BM_VastMultiply20Groups);

void BM_VastShortText20Groups(benchmark::State& state) {
    Vast a = Vast20(1);
    for (auto _ : state) {
        std::string s = a.ToString();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_VastShortText20Groups);

}  // namespace

BENCHMARK_MAIN();
