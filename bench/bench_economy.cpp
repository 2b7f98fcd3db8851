// Payouts and missions: a payout of 100 flying pieces from a warm pool creates no objects, and a
// frame's worth of mission reports stays far below a millisecond.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "content/prefabs/CurrencyCounters.h"
#include "game/economy/MoneyPopper.h"
#include "game/meta/MissionManager.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

std::unique_ptr<hf::Engine> MakeEngine(std::function<void(hf::Scene&)> build) {
    hf::Log::SetStderr(false);
    hf::Services services;
    services.prefs = std::make_unique<hf::MemoryPreferenceStore>();
    auto engine =
        std::make_unique<hf::Engine>(std::move(services), 7, std::make_unique<hf::SimulatedClock>());
    engine->SetBuildList({{"Scenes/Bench.scene", std::move(build)}});
    engine->LoadSceneNow(0);
    engine->Tick(0.02f);
    return engine;
}

// One payout of 100 pieces, flown until the last one lands (at most 2 s), from a pool warmed by an
// earlier payout of the same size.
void BM_Payout100PiecesWarmPool(benchmark::State& state) {
    auto engine = MakeEngine([](hf::Scene&) { content::BuildCurrencyCounters(false); });
    auto& popper = MoneyPopper::Instance();
    auto payout = [&] {
        popper.Spawn(100, 1000, {}, 250, {}, true, 0, false);
        for (int frame = 0; frame < 105; ++frame) engine->Tick(0.02f);
    };
    payout();  // warm the pool and the tween slots

    size_t created = 0, allocations = 0, spawnAllocations = 0;
    for (auto _ : state) {
        size_t pool = engine->pool().createdCount();
        size_t before = bench::Allocations();
        popper.Spawn(100, 1000, {}, 250, {}, true, 0, false);
        spawnAllocations += bench::Allocations() - before;
        for (int frame = 0; frame < 105; ++frame) engine->Tick(0.02f);
        allocations += bench::Allocations() - before;
        created += engine->pool().createdCount() - pool;
    }
    const double n = double(state.iterations());
    state.counters["objectsCreated"] = double(created) / n;
    state.counters["allocsInSpawn"] = double(spawnAllocations) / n;
    state.counters["allocsPerPayout"] = double(allocations) / n;
}
BENCHMARK(BM_Payout100PiecesWarmPool)->Unit(benchmark::kMillisecond);

// 1,000 reports in one frame against the game's mission list: ten active missions, reports that
// match one of the first three (each raising "MissionProgress") and reports that match none.
void BM_ThousandMissionReports(benchmark::State& state) {
    std::vector<std::unique_ptr<MissionSO>> missions;
    const char* triggers[] = {"Spawn",   "Merge", "Break",  "Kill", "Tap",
                              "Upgrade", "Hero",  "Damage", "Earn", "Sacrifice"};
    for (const char* t : triggers) {
        auto m = std::make_unique<MissionSO>();
        m->Key = m->name = t;
        m->TriggerKey = t;
        m->Goal = 1 << 30;  // never completes: the log line is not what is measured
        missions.push_back(std::move(m));
    }
    auto engine = MakeEngine([&](hf::Scene&) {
        auto* manager = hf::GameObject::Create("Missions")->AddComponent<MissionManager>();
        for (auto& m : missions) manager->activeMissions.push_back(m.get());
    });
    auto& manager = MissionManager::Instance();
    const MissionTrigger reports[] = {MissionTrigger::Merge, MissionTrigger::Earn, MissionTrigger::Kill,
                                      MissionTrigger::Spawn, MissionTrigger::Damage};
    size_t allocations = 0;
    for (auto _ : state) {
        size_t before = bench::Allocations();
        for (int i = 0; i < 1000; ++i) manager.Progress(reports[i % 5], 1);
        allocations += bench::Allocations() - before;
    }
    state.counters["allocsPer1000"] = double(allocations) / double(state.iterations());
    benchmark::DoNotOptimize(missions[0]->Progress);
    engine.reset();  // the manager writes the missions while they still exist
}
BENCHMARK(BM_ThousandMissionReports)->Unit(benchmark::kMicrosecond);

}  // namespace
