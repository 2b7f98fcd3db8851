// One frame of 0.02 s (exactly one fixed step, plus the frame's animators, lane followers and
// tweens) of a battle crowded with live creatures of the content: parallel lanes, each with a
// column of player creatures walking up and a column of enemies walking down; they meet, queue
// and fight through their attack animations. Creatures cannot die here, so the crowd stays the
// same size. Reported per frame and per creature: the per-creature figure should stay flat.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/EngineSetup.h"
#include "content/prefabs/BattleLayers.h"
#include "content/prefabs/CurrencyCounters.h"
#include "content/prefabs/Prefabs.h"
#include "game/battle/Creature.h"
#include "game/economy/MoneyPopper.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

constexpr int kPerSide = 8;       // creatures of each side on one lane
constexpr float kLaneLength = 24;
constexpr float kLaneGap = 3;     // far beyond the sensing box: lanes never see each other

void Place(hf::Spline& lane, const hf::Prefab& prefab, double fraction, bool reverse) {
    hf::GameObject* go = hf::Instantiate(prefab, lane.Evaluate(fraction), hf::Quat::Identity());
    Creature* c = go->GetComponent<Creature>();
    c->health = 1e9f;
    c->SetPath(&lane, reverse);
    go->GetComponent<hf::SplineFollower>()->startFraction = fraction;
}

void BM_BattleFrame(benchmark::State& state) {
    hf::Log::SetStderr(false);
    const int creatures = int(state.range(0));
    const int lanes = creatures / (2 * kPerSide);
    {
        hf::Services services;
        services.prefs = std::make_unique<hf::MemoryPreferenceStore>();
        hf::Engine engine(std::move(services), 1, std::make_unique<hf::SimulatedClock>());
        content::ConfigureEngine(engine);
        content::DefineBattleLayers();
        engine.SetBuildList({{"Scenes/Bench.scene", [&](hf::Scene&) {
                                  content::BuildCurrencyCounters(false);
                                  for (int l = 0; l < lanes; ++l) {
                                      float x = (float(l) - float(lanes) * 0.5f) * kLaneGap;
                                      auto* lane = hf::GameObject::Create("Lane")->AddComponent<hf::Spline>();
                                      lane->SetPoints({{x, 0, 0}, {x, 0, kLaneLength}});
                                      for (int i = 0; i < kPerSide; ++i) {
                                          Place(*lane, content::PlayerCreaturePrefab(i % 3), 0.02 + 0.05 * i, false);
                                          Place(*lane, content::EnemyCreaturePrefab(i % 3), 0.98 - 0.05 * i, true);
                                      }
                                  }
                              }}});
        engine.LoadSceneNow(0);
        // Long enough for the columns to meet: the fronts fight, the rest queue behind them.
        for (int i = 0; i < 400; ++i) engine.Tick(0.02f);
        for (auto _ : state) engine.Tick(0.02f);
        state.counters["creatures"] = double(engine.FindObjectsOfType<Creature>().size());
        state.counters["per_creature"] = benchmark::Counter(double(creatures) * double(state.iterations()),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    hf::Log::SetStderr(true);
}

BENCHMARK(BM_BattleFrame)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
