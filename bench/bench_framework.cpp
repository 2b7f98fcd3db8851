// The event bus: one dispatch to ten listeners.
#include <benchmark/benchmark.h>

#include "game/framework/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace {

using ZarnokGame::EventSystem::EventManager;

struct Listener : hf::Component {
    float sum = 0;
    void OnMoney(float v) { sum += v; }
};

void BM_DispatchToTenListeners(benchmark::State& state) {
    hf::Log::SetStderr(false);
    hf::Engine engine;
    engine.SetBuildList({{"Scenes/Bench.scene", {}}});
    engine.LoadSceneNow(0);
    std::vector<Listener*> listeners;
    for (int i = 0; i < 10; ++i) {
        auto* l = hf::GameObject::Create("l")->AddComponent<Listener>();
        EventManager::StartListening(Events::OnMoneyChanged, l, &Listener::OnMoney);
        listeners.push_back(l);
    }
    float v = 1;
    for (auto _ : state) {
        EventManager::TriggerEvent(Events::OnMoneyChanged, v);
        v += 1;
    }
    benchmark::DoNotOptimize(listeners[0]->sum);
}
BENCHMARK(BM_DispatchToTenListeners)->Unit(benchmark::kNanosecond);

}  // namespace
