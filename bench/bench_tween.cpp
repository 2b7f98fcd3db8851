// Tween engine throughput: one frame's Update over many running tweens (goal: 64,000 float tweens
// in 0.6 ms, within 4 times a bare loop easing the same floats, without allocating), the cost of
// starting and finishing tweens, and looping sequences.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "CountingAllocator.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_UpdateFloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    hf::TweenEngine engine;
    // Sized once and never resized: the tweens write through pointers to its elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i)  // endless, so every frame advances all of them
        engine.To(&values[static_cast<size_t>(i)], 1.0f, 0.5f + 0.001f * static_cast<float>(i % 500))
            .SetEase(hf::Ease::OutQuad)
            .SetLoops(-1, hf::LoopType::Yoyo);
    // An untimed update first, so that work done only on a tween's first update stays out of the
    // figures.
    engine.Update(kFrame, kFrame);
    for (auto _ : state) {
        engine.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    // An item is one tween advanced by one frame.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same endless yoyo tweens, each frame timed beside a plain loop that eases the same floats
// the same way; also the tweens' memory and the allocations of their updates.
void BM_UpdateFloatTweensAgainstBareLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int count = static_cast<int>(state.range(0));
    // Lengths run from 0.5 to 0.999 s and repeat every 500 tweens, so the turning points spread
    // over many frames. The tweens and the bare loop must share this function to do the same work.
    auto duration = [](int i) { return 0.5f + 0.001f * static_cast<float>(i % 500); };
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    // Read after the values are allocated but before the engine exists, so the figure covers the
    // engine and its tweens. Frees are not subtracted, so buffers outgrown on the way count too.
    const size_t bytesBefore = bench::AllocatedBytes();
    hf::TweenEngine engine;
    for (int i = 0; i < count; ++i)
        engine.To(&values[static_cast<size_t>(i)], 1.0f, duration(i))
            .SetEase(hf::Ease::OutQuad)
            .SetLoops(-1, hf::LoopType::Yoyo);
    const double bytesPerTween = double(bench::AllocatedBytes() - bytesBefore) / count;
    engine.Update(kFrame, kFrame);

    std::vector<float> bare(static_cast<size_t>(count), 0.0f), elapsed(static_cast<size_t>(count), 0.0f);
    double tweens = 0, loop = 0;
    // Read once the bare loop's vectors exist. That loop allocates nothing, so any increase comes
    // from the engine's updates.
    const size_t allocsBefore = bench::Allocations();
    for (auto _ : state) {
        const auto start = Clock::now();
        engine.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        const auto mid = Clock::now();
        for (size_t i = 0; i < bare.size(); ++i) {
            const float d = duration(int(i));
            // Elapsed time is never wrapped; the pass number is derived from it. With d = 0.5 and
            // 0.7 s elapsed, t / d is 1.4: pass 1, remainder 0.4. An odd pass runs backwards, so t
            // becomes 0.6 and OutQuad gives 0.84.
            float t = elapsed[i] += kFrame;
            const int pass = int(t / d);
            t = t / d - float(pass);
            if (pass & 1) t = 1 - t;
            bare[i] = 0 + 1 * hf::Evaluate(hf::Ease::OutQuad, t);
        }
        benchmark::DoNotOptimize(bare.data());
        const auto end = Clock::now();
        tweens += std::chrono::duration<double>(mid - start).count();
        loop += std::chrono::duration<double>(end - mid).count();
        // Only the engine's share is reported; the bare loop's time goes into x_bare_loop.
        state.SetIterationTime(std::chrono::duration<double>(mid - start).count());
    }
    state.counters["allocs_per_frame"] = double(bench::Allocations() - allocsBefore) / double(state.iterations());
    state.counters["bytes_per_tween"] = bytesPerTween;
    state.counters["x_bare_loop"] = tweens / loop;
}
BENCHMARK(BM_UpdateFloatTweensAgainstBareLoop)->Arg(64000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Reaches each value through a getter and a setter and adds an update callback, where the
// benchmarks above hand over a plain pointer. The difference shows the price of those indirect
// calls.
void BM_UpdateFloatTweensWithCallbacks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    hf::TweenEngine engine;
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // The lambdas hold pointers into values and a reference to sum, so the engine may be
        // updated only while both exist.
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
        // 0.01 s is shorter than the frame of about 0.0167 s, so the single update below finishes
        // the whole burst and each iteration starts with no tween running.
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
        // One round lasts 0.25 + 0.25 + 0.1 = 0.6 s, or 36 frames, with the callback between the
        // two moves. Both moves drive the same vector, which is sound because Append runs them one
        // after the other.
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
    // Counts whole sequences, not the two tweens inside each.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
