// One engine frame with many ticking components, against a bare loop of virtual calls over the
// same objects in the same benchmark (goal: within 3 times that loop).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace {

struct Spinner : hf::Component {
    float angle = 0;
    void Update() override { angle += 90.0f * time().deltaTime; }
};

struct Idle : hf::Component {};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    hf::Log::SetStderr(false);
    hf::Engine engine;
    // Held as base pointers, so that the bare loop below makes virtual calls as its yardstick.
    std::vector<hf::Component*> spinners;
    engine.SetBuildList({{"Scenes/Bench.scene", [&](hf::Scene&) {
                              for (int i = 0; i < state.range(0); ++i) {
                                  auto* go = hf::GameObject::Create("spinner");
                                  spinners.push_back(go->AddComponent<Spinner>());
                                  go->AddComponent<Idle>();  // not ticked: costs nothing per frame
                              }
                          }}});
    engine.LoadSceneNow(0);
    // One frame before timing, so that first-frame work is not measured.
    engine.Tick(1.0f / 60);
    double frames = 0, bare = 0;
    // The two parts share the middle time stamp: first the whole frame, then the same Update
    // bodies called directly. Only the frame is reported as the iteration's time; the bare loop
    // serves the ratio alone.
    for (auto _ : state) {
        auto start = Clock::now();
        engine.Tick(1.0f / 60);
        auto mid = Clock::now();
        for (hf::Component* c : spinners) c->Update();
        // Makes the compiler treat the angles written by the loop as observed, so it cannot drop
        // those writes.
        benchmark::ClobberMemory();
        auto end = Clock::now();
        frames += std::chrono::duration<double>(mid - start).count();
        bare += std::chrono::duration<double>(end - mid).count();
        state.SetIterationTime(std::chrono::duration<double>(mid - start).count());
    }
    state.counters["components"] = double(engine.TickedCount(hf::Component::kUpdate));
    // A ratio of sums over the same iterations, so no division by their number is needed: 30 ms of
    // frames against 15 ms of bare loops gives 2.
    state.counters["x_bare_loop"] = frames / bare;
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
