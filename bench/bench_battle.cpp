// One frame of 0.02 s (exactly one fixed step, plus the frame's animators, lane followers and
// tweens) of a battle crowded with live creatures of the content: parallel lanes, each with a
// column of player creatures walking up and a column of enemies walking down; they meet, queue
// and fight through their attack animations. Creatures cannot die here, so the crowd stays the
// same size. Reported per frame, per creature (which should stay flat) and in allocations per
// frame after warm-up (goal: none); and the cost of 4,000 creatures over 2,000 in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "CountingAllocator.h"
#include "content/EngineSetup.h"
#include "content/prefabs/BattleLayers.h"
#include "content/prefabs/CurrencyCounters.h"
#include "content/prefabs/Prefabs.h"
#include "game/battle/Creature.h"
#include "game/economy/MoneyPopper.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

constexpr int kPerSide = 8;       // creatures of each side on one lane
constexpr float kLaneLength = 24;
constexpr float kLaneGap = 3;     // far beyond the sensing box: lanes never see each other
// Lanes run half-way between whole units, so crowds of every size lie alike on the physics grid
// (whole-unit lanes straddle its cells in some sizes and not in others).
constexpr float kLaneOffset = 0.5f;

void Place(hf::Spline& lane, const hf::Prefab& prefab, double fraction, bool reverse) {
    hf::GameObject* go = hf::Instantiate(prefab, lane.Evaluate(fraction), hf::Quat::Identity());
    Creature* c = go->GetComponent<Creature>();
    c->health = 1e9f;
    c->SetPath(&lane, reverse);
    go->GetComponent<hf::SplineFollower>()->startFraction = fraction;
}

/// A battle of `creatures` creatures, run until the columns have met: the fronts fight, the rest
/// queue behind them.
class Crowd {
public:
    explicit Crowd(int creatures) {
        hf::Log::SetStderr(false);
        const int lanes = creatures / (2 * kPerSide);
        hf::Services services;
        services.prefs = std::make_unique<hf::MemoryPreferenceStore>();
        engine_ = std::make_unique<hf::Engine>(std::move(services), 1, std::make_unique<hf::SimulatedClock>());
        content::ConfigureEngine(*engine_);
        content::DefineBattleLayers();
        engine_->SetBuildList({{"Scenes/Bench.scene", [lanes](hf::Scene&) {
                                    content::BuildCurrencyCounters(false);
                                    for (int l = 0; l < lanes; ++l) {
                                        float x = float(l - lanes / 2) * kLaneGap + kLaneOffset;
                                        auto* lane = hf::GameObject::Create("Lane")->AddComponent<hf::Spline>();
                                        lane->SetPoints({{x, 0, 0}, {x, 0, kLaneLength}});
                                        for (int i = 0; i < kPerSide; ++i) {
                                            Place(*lane, content::PlayerCreaturePrefab(i % 3), 0.02 + 0.05 * i, false);
                                            Place(*lane, content::EnemyCreaturePrefab(i % 3), 0.98 - 0.05 * i, true);
                                        }
                                    }
                                }}});
        engine_->LoadSceneNow(0);
        for (int i = 0; i < 400; ++i) engine_->Tick(0.02f);
    }
    ~Crowd() {
        engine_.reset();
        hf::Log::SetStderr(true);
    }
    hf::Engine& engine() { return *engine_; }
    void Frame() { engine_->Tick(0.02f); }

private:
    std::unique_ptr<hf::Engine> engine_;
};

void BM_BattleFrame(benchmark::State& state) {
    const int creatures = int(state.range(0));
    Crowd crowd(creatures);
    const size_t before = bench::Allocations();
    for (auto _ : state) crowd.Frame();
    const double frames = double(state.iterations());
    state.counters["allocs_per_frame"] = double(bench::Allocations() - before) / frames;
    state.counters["creatures"] = double(crowd.engine().FindObjectsOfType<Creature>().size());
    state.counters["per_creature"] =
        benchmark::Counter(double(creatures) * frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleFrame)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Seconds per frame of a crowd, over `frames` frames.
double SecondsPerFrame(Crowd& crowd, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) crowd.Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// 4,000 creatures against 2,000, measured alternately in the same run so that load on the machine
// falls on both; linear growth gives 2.
void BM_BattleScaling(benchmark::State& state) {
    constexpr int kFrames = 20;
    double small = 0, large = 0;
    for (auto _ : state) {
        double s = 0, l = 0;
        {
            Crowd crowd(2000);
            s = SecondsPerFrame(crowd, kFrames);
        }
        {
            Crowd crowd(4000);
            l = SecondsPerFrame(crowd, kFrames);
        }
        small += s;
        large += l;
        state.SetIterationTime((s + l) * kFrames);
    }
    state.counters["ratio_4000_2000"] = large / small;
}
BENCHMARK(BM_BattleScaling)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
