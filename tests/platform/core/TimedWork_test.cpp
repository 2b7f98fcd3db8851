/*
 * Covers work that the engine runs over time: fixed steps, delayed and repeating calls, and
 * coroutine routines, plus seeded random numbers at the end. Each timed test loads a scene, starts
 * work on a component, advances the clock by frames or seconds and then looks at a counter or log.
 * The time scale stretches or stops the scaled clock, and the tests check which kinds of work
 * follow it and what ends them early.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

class TimedWorkTest : public EngineFixture {};

struct Host : Component {};

TEST_F(TimedWorkTest, FixedStepRunsOncePerTwentyMillisecondsOfScaledTime) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    LoadTestScene();
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    Run(10, 0.01f);  // 0.1 s
    // 0.1 s divided into steps of 0.02 s gives 5; the doubled scale below gives 10 more.
    EXPECT_EQ(c->fixed, 5);
    engine->time().timeScale = 2;
    Run(10, 0.01f);  // 0.2 s of scaled time
    EXPECT_EQ(c->fixed, 15);
    // Frames still run at scale 0, but no scaled time passes, so no fixed step falls due.
    engine->time().timeScale = 0;
    Run(10, 0.01f);
    EXPECT_EQ(c->fixed, 15);
}

TEST_F(TimedWorkTest, InvokesRunInScaledTimeAndSurviveDisable) {
    LoadTestScene();
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    int once = 0, repeats = 0;
    h->Invoke([&] { ++once; }, 0.1f);
    h->InvokeRepeating([&] { ++repeats; }, 0.0f, 0.1f);
    // Disabling the component must not cancel its pending calls.
    h->SetEnabled(false);
    RunSeconds(0.35f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 4);  // at 0, 0.1, 0.2, 0.3
    h->CancelInvoke();
    // Without the cancel, calls would have followed at 0.4, 0.5 and 0.6.
    RunSeconds(0.3f);
    EXPECT_EQ(repeats, 4);
}

TEST_F(TimedWorkTest, InvokeEndsWithItsComponent) {
    LoadTestScene();
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    int calls = 0;
    h->Invoke([&] { ++calls; }, 0.1f);
    engine->Destroy(&h->gameObject());
    RunSeconds(0.3f);
    EXPECT_EQ(calls, 0);
}

// The routine holds a reference to log across its waits, so the caller's vector has to outlive it.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("next frame");
    co_await WaitForSeconds{0.5f};
    log.push_back("half second");
    co_await WaitForSecondsRealtime{0.5f};
    log.push_back("done");
}

TEST_F(TimedWorkTest, RoutineStepsThroughItsWaits) {
    LoadTestScene();
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    std::vector<std::string> log;
    h->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Run(1);
    EXPECT_EQ(log.back(), "next frame");
    // Real time for the scaled wait: 0.9 s counts as 0.45 s and is too short, while 1.1 s counts
    // as 0.55 s and passes the half second.
    engine->time().timeScale = 0.5f;  // scaled wait takes a second of real time
    RunSeconds(0.9f);
    EXPECT_EQ(log.back(), "next frame");
    RunSeconds(0.2f);
    EXPECT_EQ(log.back(), "half second");
    // The last wait ignores the scale. At half speed, 0.55 s would count as only 0.275 s and
    // "done" would not be reached yet.
    RunSeconds(0.55f);
    EXPECT_EQ(log.back(), "done");
}

Routine Child(int& value) {
    co_await WaitForSeconds{0.1f};
    value = 1;
}

Routine Parent(int& value, bool& after) {
    co_await Child(value);
    // Becomes true only if Child ran to its end before Parent went on.
    after = value == 1;
}

TEST_F(TimedWorkTest, RoutineAwaitsNestedRoutine) {
    LoadTestScene();
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    int value = 0;
    bool after = false;
    h->StartRoutine(Parent(value, after));
    RunSeconds(0.2f);
    EXPECT_TRUE(after);
}

TEST_F(TimedWorkTest, RoutineStopsWhenObjectIsDeactivated) {
    LoadTestScene();
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    std::vector<std::string> log;
    h->StartRoutine(Steps(log));
    // No frame runs between the two calls. The routine must still stop at the deactivation and
    // must not resume when the object is active again.
    h->gameObject().SetActive(false);
    h->gameObject().SetActive(true);
    // Longer than the waits in Steps together, so a routine still alive would have logged more.
    RunSeconds(2);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST_F(TimedWorkTest, SameSeedSameRandomSequence) {
    Random a(42), b(42);
    std::vector<int> la{1, 2, 3, 4, 5, 6}, lb = la;
    // Both generators shuffle lists of equal length, so they stay in step for the draws below.
    a.Shuffle(la);
    b.Shuffle(lb);
    EXPECT_EQ(la, lb);
    for (int i = 0; i < 100; ++i) {
        int r = a.Range(3, 7);
        EXPECT_GE(r, 3);
        // The upper bound is exclusive: draws give 3 to 6.
        EXPECT_LT(r, 7);
        EXPECT_EQ(r, b.Range(3, 7));
    }
}

}  // namespace
}  // namespace hf::test
