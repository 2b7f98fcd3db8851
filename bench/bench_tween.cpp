// Tween engine throughput: one frame's Update over many running tweens (goal: 10,000 float tweens
// in under 1 ms), the cost of starting and finishing tweens, and looping sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/Tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_UpdateFloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    hf::TweenEngine engine;
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i)  // endless, so every frame advances all of them
        engine.To(&values[static_cast<size_t>(i)], 1.0f, 0.5f + 0.001f * static_cast<float>(i % 500))
            .SetEase(hf::Ease::OutQuad)
            .SetLoops(-1, hf::LoopType::Yoyo);
    engine.Update(kFrame, kFrame);
    for (auto _ : state) {
        engine.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_UpdateFloatTweensWithCallbacks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    hf::TweenEngine engine;
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        engine.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, hf::LoopType::Yoyo)
            .OnUpdate([&sum, v] { sum += *v; });
    }
    engine.Update(kFrame, kFrame);
    for (auto _ : state) {
        engine.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateFloatTweensWithCallbacks)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A burst of short tweens made, run to completion and recycled, as a payout of flying coins does.
void BM_CreateAndFinishTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    hf::TweenEngine engine;
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) engine.To(&values[static_cast<size_t>(i)], 1.0f, 0.01f);
        engine.Update(kFrame, kFrame);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateAndFinishTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_UpdateSequences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    hf::TweenEngine engine;
    std::vector<hf::Vec3> values(static_cast<size_t>(count));
    int calls = 0;
    for (int i = 0; i < count; ++i) {
        hf::Vec3* v = &values[static_cast<size_t>(i)];
        engine.NewSequence()
            .Append(engine.To(v, hf::Vec3{1, 1, 1}, 0.25f))
            .AppendCallback([&calls] { ++calls; })
            .Append(engine.To(v, hf::Vec3{0, 0, 0}, 0.25f))
            .AppendInterval(0.1f)
            .SetLoops(-1);
    }
    engine.Update(kFrame, kFrame);
    for (auto _ : state) {
        engine.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
