// Cost of one fixed step of a battle-sized crowd: every creature senses around itself
// (OverlapSphere) and ahead (BoxCast) in FixedUpdate and sways along the lane, so contacts begin and
// end, then the world rebuilds its grid and finds the contacts. Reported per step and per collider:
// the per-collider figure should stay flat as the crowd grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"

namespace {

using namespace hf;

constexpr float kSpacing = 1.1f;  // spheres of radius 0.5: neighbours touch only while swaying

struct Creature : Component {
    bool sense = true;
    float phase = 0;
    Vec3 home;
    std::vector<Collider*> around;
    int seen = 0;

    void FixedUpdate() override {
        Vec3 p = transform().position();
        if (sense) {
            seen += int(Physics::OverlapSphere(p, 1.0f, around));
            if (Physics::BoxCast(p, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, {0, 0, 1}, {}, 0.8f)) ++seen;
        }
        transform().SetPosition(home + Vec3{0.3f * std::sin(time().time * 3 + phase), 0, 0});
    }
};

void RunCrowd(benchmark::State& state, bool sense) {
    Log::SetStderr(false);
    const int n = int(state.range(0));
    {
        Engine engine;
        const int side = int(std::ceil(std::sqrt(float(n))));
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::Create("creature");
            Vec3 home{float(i % side) * kSpacing, 0.5f, float(i / side) * kSpacing};
            go->transform().SetPosition(home);
            go->AddComponent<SphereCollider>();
            auto* c = go->AddComponent<Creature>();
            c->sense = sense;
            c->home = home;
            c->phase = float(i % 7);
        }
        for (int i = 0; i < 50; ++i) engine.Tick(0.02f);  // warm: buffers grown, contacts settled
        const PhysicsStats before = Physics::Stats();
        for (auto _ : state) engine.Tick(0.02f);
        const PhysicsStats after = Physics::Stats();
        state.counters["contacts"] = double(after.contacts);
        state.counters["per_collider"] =
            benchmark::Counter(double(n) * double(state.iterations()),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["growths"] = double(after.bufferGrowths - before.bufferGrowths);
    }
    Log::SetStderr(true);
}

void BM_FixedStepWithSensing(benchmark::State& state) {
    RunCrowd(state, true);
}
void BM_FixedStepContactsOnly(benchmark::State& state) {
    RunCrowd(state, false);
}

BENCHMARK(BM_FixedStepWithSensing)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedStepContactsOnly)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
