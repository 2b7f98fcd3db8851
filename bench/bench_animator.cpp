// A battle's worth of creature animators, each step setting its walk flag and speed as the
// creature does and playing an attack whose hit frame reaches a receiver beside other components.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace {

using M = hf::AnimatorConditionMode;
using P = hf::AnimatorParameterType;

// Filler: each creature gets two of these before its HitCounter, so the receiver is neither the
// only component nor the first.
struct Plain : hf::Component {};
struct HitCounter : hf::Component, hf::AnimationEventReceiver {
    int hits = 0;
    void OnAnimationEvent(std::string_view) override { ++hits; }
};

std::shared_ptr<const hf::AnimatorController> Controller() {
    return std::make_shared<const hf::AnimatorController>(hf::AnimatorControllerDef{
        .name = "Creature",
        .parameters = {{"Attack", P::Trigger}, {"IsWalking", P::Bool}, {"Speed", P::Float, 1}},
        .states = {{.name = "Walk", .clip = {.name = "walk", .length = 0.6f, .loop = true}, .speedParameter = "Speed"},
                   {.name = "Attack",
                    .clip = {.name = "attack", .length = 0.1f, .loop = true, .events = {{0.05f, "OnAttack"}}},
                    .speedParameter = "Speed"}},
        .transitions = {{.from = "Walk", .to = "Attack", .conditions = {{"IsWalking", M::If}}}},
        .defaultState = "Walk"});
}

struct Herd {
    hf::Engine engine;
    // Borrowed from the engine's scene: valid only while that scene stays loaded.
    std::vector<hf::Animator*> animators;
    explicit Herd(int n) {
        hf::Log::SetStderr(false);
        auto controller = Controller();
        // The lambda borrows n and controller from the constructor, so the scene has to be built
        // by the LoadSceneNow call below, before they go out of scope.
        engine.SetBuildList({{"Scenes/Bench.scene", [&](hf::Scene&) {
                                  for (int i = 0; i < n; ++i) {
                                      auto* go = hf::GameObject::Create("creature");
                                      go->AddComponent<Plain>();
                                      go->AddComponent<Plain>();
                                      auto* a = go->AddComponent<hf::Animator>();
                                      a->SetController(controller);
                                      go->AddComponent<HitCounter>();
                                      animators.push_back(a);
                                  }
                              }}});
        engine.LoadSceneNow(0);
        engine.Tick(1.0f / 60);
    }
};

void BM_AnimatorStepByName(benchmark::State& state) {
    Herd herd(int(state.range(0)));
    for (auto _ : state) {
        for (hf::Animator* a : herd.animators) {
            a->SetBool("IsWalking", true);
            a->SetFloat("Speed", 1.5f);
            // Called directly, without Tick, so the rest of an engine frame stays out of the
            // measured time.
            a->Update();
        }
    }
    // Counts animator steps, not passes over the herd: 100 iterations over 2,000 animators are
    // 200,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorStepByName)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_AnimatorStepById(benchmark::State& state) {
    Herd herd(int(state.range(0)));
    // Built once, outside the timed loop, so that turning the names into parameters is not part of
    // a step.
    const hf::AnimatorParam walking{"IsWalking"}, speed{"Speed"};
    for (auto _ : state) {
        for (hf::Animator* a : herd.animators) {
            a->SetBool(walking, true);
            a->SetFloat(speed, 1.5f);
            a->Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorStepById)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
