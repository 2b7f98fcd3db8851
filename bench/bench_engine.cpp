// One engine frame with many ticking components.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

struct Spinner : hf::Component {
    float angle = 0;
    void Update() override { angle += 90.0f * time().deltaTime; }
};

struct Idle : hf::Component {};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    hf::Log::SetStderr(false);
    hf::Engine engine;
    engine.SetBuildList({{"Scenes/Bench.scene", [&](hf::Scene&) {
                              for (int i = 0; i < state.range(0); ++i) {
                                  auto* go = hf::GameObject::Create("spinner");
                                  go->AddComponent<Spinner>();
                                  go->AddComponent<Idle>();  // not ticked: costs nothing per frame
                              }
                          }}});
    engine.LoadSceneNow(0);
    engine.Tick(1.0f / 60);
    for (auto _ : state) engine.Tick(1.0f / 60);
    state.counters["components"] = double(engine.TickedCount(hf::Component::kUpdate));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
