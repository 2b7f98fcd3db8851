// The event bus: one dispatch to ten listeners; a listener leaving and coming back among many (as
// creatures do when they are pooled), which should cost the same however many listen.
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

/// A loaded, empty scene with `count` listeners of `event`, in the order they subscribed.
struct Audience {
    hf::Engine engine;
    std::vector<Listener*> listeners;
    Audience(ZarnokGame::EventSystem::EventName<float> event, int64_t count) {
        hf::Log::SetStderr(false);
        engine.SetBuildList({{"Scenes/Bench.scene", {}}});
        engine.LoadSceneNow(0);
        for (int64_t i = 0; i < count; ++i) {
            auto* l = hf::GameObject::Create("l")->AddComponent<Listener>();
            EventManager::StartListening(event, l, &Listener::OnMoney);
            listeners.push_back(l);
        }
    }
};

void BM_DispatchToTenListeners(benchmark::State& state) {
    Audience audience(Events::OnMoneyChanged, 10);
    float v = 1;
    for (auto _ : state) {
        EventManager::TriggerEvent(Events::OnMoneyChanged, v);
        v += 1;
    }
    benchmark::DoNotOptimize(audience.listeners[0]->sum);
}
BENCHMARK(BM_DispatchToTenListeners)->Unit(benchmark::kNanosecond);

void BM_StopAndStartAmongMany(benchmark::State& state) {
    Audience audience(Events::OnSpeedChanged, state.range(0));
    const auto& listeners = audience.listeners;
    size_t next = 0;
    for (auto _ : state) {
        Listener* l = listeners[next];
        next = (next + 7) % listeners.size();
        EventManager::StopListening(Events::OnSpeedChanged, l, &Listener::OnMoney);
        EventManager::StartListening(Events::OnSpeedChanged, l, &Listener::OnMoney);
    }
}
BENCHMARK(BM_StopAndStartAmongMany)->Arg(100)->Arg(4000)->Unit(benchmark::kNanosecond);

}  // namespace
