// Emitting a notification to a handful of listeners, the cost every fixed step, frame and
// animation event pays; and the same with one listener leaving and one joining on each emit.
#include <benchmark/benchmark.h>

#include "platform/core/Signal.h"

namespace {

void BM_SignalEmitTenListeners(benchmark::State& state) {
    hf::Signal<int> signal;
    int sum = 0;
    for (int i = 0; i < 10; ++i) signal.Connect([&sum](int x) { sum += x; });
    for (auto _ : state) {
        signal.Emit(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SignalEmitTenListeners)->Unit(benchmark::kNanosecond);

void BM_SignalEmitWithChurn(benchmark::State& state) {
    hf::Signal<int> signal;
    int sum = 0;
    for (int i = 0; i < 9; ++i) signal.Connect([&sum](int x) { sum += x; });
    int churn = signal.Connect([](int) {});
    for (auto _ : state) {
        signal.Emit(1);
        signal.Disconnect(churn);
        churn = signal.Connect([](int) {});
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SignalEmitWithChurn)->Unit(benchmark::kNanosecond);

}  // namespace
