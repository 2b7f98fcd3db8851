/*
 * Builds an engine on in-memory preferences and a simulated clock, then moves it only by explicit
 * ticks. Gestures feed the engine's input and run frames between their steps; those given as world
 * points also need a camera.
 */
#include "support/EngineFixture.h"

#include "platform/core/Log.h"
#include "platform/input/Finger.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace hf::test {

EngineFixture::EngineFixture() {
    Log::SetStderr(false);
    Services services;
    services.prefs = std::make_unique<MemoryPreferenceStore>();
    auto c = std::make_unique<SimulatedClock>();
    // Taken before the move below gives the clock to the engine; the fixture does not own it.
    clock = c.get();
    engine = std::make_unique<Engine>(std::move(services), 1234, std::move(c));
}

EngineFixture::~EngineFixture() {
    engine.reset();
    Log::SetStderr(true);
}

void EngineFixture::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine->Tick(dt);
}

void EngineFixture::RunSeconds(float seconds, float dt) {
    // The slack absorbs rounding in the summed time: one second at 0.02 stops after 50 frames,
    // without risking a 51st.
    double end = engine->time().unscaledTime + seconds - 1e-4;
    while (engine->time().unscaledTime < end) engine->Tick(dt);
}

Scene& EngineFixture::LoadTestScene(std::function<void(Scene&)> build, std::string path) {
    auto list = engine->buildList();
    int index = engine->BuildIndexOf(path);
    if (index < 0) {
        list.push_back({path, std::move(build)});
        index = int(list.size()) - 1;
    } else {
        // A known path keeps its index and gets the new builder, so reloading adds no duplicate
        // entry.
        list[size_t(index)].build = std::move(build);
    }
    engine->SetBuildList(std::move(list));
    engine->LoadSceneNow(index);
    return *engine->activeScene();
}

Vec2 EngineFixture::ScreenOf(Vec3 world) {
    auto p = engine->input().WorldToScreenPoint(world);
    EXPECT_TRUE(p.has_value()) << "no camera for the pointer";
    return p ? Vec2{p->x, p->y} : Vec2{};
}

void EngineFixture::Tap(Vec2 at) {
    // Paced in frames, so a gesture takes the same frames at any frame length.
    Finger finger;
    finger.Tap(engine->input(), at, 0);
    Run(1);
    finger.Step(1);
    Run(1);
}

void EngineFixture::TapButton(const std::string& name) {
    GameObject* go = engine->FindObjectByName(name);
    // A missing name returns from here before go is dereferenced, but the calling test carries on.
    ASSERT_TRUE(go) << name;
    Tap(RectTransform::ScreenRectOf(*go).center());
}

void EngineFixture::Drag(Vec3 from, Vec3 to) {
    constexpr int kSteps = 10;
    Finger finger;
    // Both ends are projected before the first frame, so a camera that moves during the drag does
    // not change them.
    finger.Drag(engine->input(), ScreenOf(from), ScreenOf(to), kSteps, 0);
    Run(1);
    for (int i = 1; i <= kSteps; ++i) {
        finger.Step(i);
        Run(1);
    }
}

}  // namespace hf::test
