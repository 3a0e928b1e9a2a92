// Framework helper costs on the main thread: texts built through the shared
// buffer, cached enumeration names, enumeration-keyed lookups and subscriber
// notices. Targets: a joined text with a grouped number under 1 us, a cached
// name under 100 ns, an enumeration-keyed lookup under 50 ns, a notice to 100
// subscribers under 10 us.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/time/Observer_Manager.h"
#include "framework/util/Brindle_Library.h"
#include "framework/util/Debug_C.h"
#include "framework/util/Enum_C.h"
#include "framework/util/StringBuilder_C.h"

namespace {

using Brindle::Debug_C;

void BM_AppendTextAndNumber(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        std::string text = Brindle::StringBuilder_C::Append_Func("Gold ", 1234567 + (n++ & 1023));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_AppendTextAndNumber);

void BM_CachedEnumName(benchmark::State& state) {
    Debug_C::PrintLogType types[] = {Debug_C::PrintLogType::MonsterSpawn, Debug_C::PrintLogType::Save,
                                     Debug_C::PrintLogType::All};
    int n = 0;
    for (auto _ : state) {
        std::string name = Brindle::Enum_C::ToString_Func(types[n++ % 3]);
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_CachedEnumName);

void BM_EnumKeyedLookup(benchmark::State& state) {
    auto dic = Brindle::Brindle_Library::SetInstance_NoGC_EnumKey_Func<Debug_C::PrintLogType, int>();
    for (auto t : Brindle::EnumText::Values<Debug_C::PrintLogType>()) dic[t] = static_cast<int>(t);
    int n = 0;
    const auto values = Brindle::EnumText::Values<Debug_C::PrintLogType>();
    for (auto _ : state) {
        int v = Brindle::Brindle_Library::GetValue_Func(dic, values[static_cast<size_t>(n++) % values.size()]);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_EnumKeyedLookup);

void BM_NotifyHundredSubscribers(benchmark::State& state) {
    Brindle::Observer_Action<int> obs;
    long sum = 0;
    for (int i = 0; i < 100; ++i) obs.Subscribe_Func(Brindle::Action<int>([&sum](int v) { sum += v; }));
    for (auto _ : state) {
        obs.Notify_Func(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_NotifyHundredSubscribers);

}  // namespace

BENCHMARK_MAIN();
