/*
 * Drives a tween engine by hand with chosen time steps and compares the animated variables, handle
 * states and callback counts with values worked out in advance. Creating a tween returns a handle
 * for configuring, pausing or killing it, while the variable itself moves when the engine is
 * updated, so each test creates, steps and then checks. The cases go from plain interpolation
 * through loops, time scales and killing to callbacks that alter the engine during an update, then
 * to punch, shake and jump effects, bad arguments and slot reuse.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace hf {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Linear easing makes expected values plain fractions of the range, so a quarter of the time
    // is a quarter of the way.
    void SetUp() override { engine.SetDefaultEase(Ease::Linear); }
    // Passes the same delta as scaled and unscaled time. Tests where the two must differ call
    // engine.Update themselves.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Update(dt, dt);
    }

    TweenEngine engine;
};

TEST_F(TweenTest, FloatTweenInterpolatesFromTheValueAtItsStart) {
    float x = 2;
    Tween t = engine.To(&x, 10.0f, 1.0f);
    x = 4;  // read when the tween starts, not when it is made
    Step(0.25f);
    // The range is 4 to 10, so a quarter gives 4 + 6 × 0.25 = 5.5. Had the start been read at
    // creation, the result would be 4.
    EXPECT_FLOAT_EQ(x, 5.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 7);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsAppliedAndCanBeOverridden) {
    // The fixture's engine is set to linear, so a new one is needed to see the built-in default.
    // Halfway, out-quad gives 1 − 0.5² = 0.75 and in-quad gives 0.5² = 0.25.
    TweenEngine fresh;  // default ease: out-quad
    float a = 0, b = 0;
    fresh.To(&a, 1.0f, 1.0f);
    fresh.To(&b, 1.0f, 1.0f).SetEase(Ease::InQuad);
    fresh.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdateEvenWithZeroDelta) {
    float x = 0;
    int completes = 0;
    engine.To(&x, 3.0f, 0.0f).OnComplete([&] { ++completes; });
    // No time passes, yet the update must still finish the tween, so a zero duration cannot leave
    // it waiting or divide by zero.
    Step(0);
    EXPECT_FLOAT_EQ(x, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LargeDeltaCompletesOnceAtTheEndValue) {
    float x = 0;
    int completes = 0, updates = 0, starts = 0;
    engine.To(&x, 1.0f, 0.5f).OnStart([&] { ++starts; }).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completes;
    });
    // The first step overshoots the half second by far and ends the tween. The other two find
    // nothing to advance, so every count stays at one.
    Step(10, 3);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayWaitsAndTheRemainderCountsTowardsTheTween) {
    float x = 0;
    int starts = 0;
    engine.To(&x, 1.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(0.25f);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(x, 0);
    // The total is now 0.75 s. The 0.5 s delay uses up part of this step and the remaining 0.25 s
    // moves the tween, so no time is lost at the boundary.
    Step(0.5f);  // 0.25 into the tween
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(TweenTest, FromWritesTheFromValueOnTheFirstUpdateAndEndsAtTheOriginal) {
    Vec3 p{1, 2, 3};
    // The from value is written on the first update even though the delay is still running, so the
    // target does not show its old value while waiting. After 1.5 s the tween is half a second in,
    // halfway back to 1, 2, 3.
    engine.From(&p, Vec3{0, 0, 0}, 1.0f).SetDelay(1);
    Step(0.5f);
    EXPECT_EQ(p, (Vec3{0, 0, 0}));
    Step(1.0f);
    EXPECT_EQ(p, (Vec3{0.5f, 1, 1.5f}));
    Step(1.0f);
    EXPECT_EQ(p, (Vec3{1, 2, 3}));
}

TEST_F(TweenTest, RelativeEndCountsFromTheStart) {
    float x = 5;
    engine.To(&x, 2.0f, 1.0f).SetRelative();
    // The end value 2 is an offset here: 5 + 2 = 7.
    Step(1);
    EXPECT_FLOAT_EQ(x, 7);
}

TEST_F(TweenTest, VectorColourRotationAndIntegerTweens) {
    Vec2 v2{0, 0};
    Color c = Color::Black();
    Quat q = Quat::Identity();
    int count = 1, down = 9;
    engine.To(&v2, Vec2{2, 4}, 1.0f);
    engine.To(&count, 4, 1.0f);
    // Runs from 0 back up to the 9 already in the variable. Half of that is 4.5, which rounds to
    // 5.
    engine.From(&down, 0, 1.0f);
    engine.To(&c, Color::White(), 1.0f);
    engine.To(&q, Quat::AngleAxis(90, Vec3::Up()), 1.0f);
    Step(0.5f);
    EXPECT_EQ(v2, (Vec2{1, 2}));
    EXPECT_EQ(count, 3);  // 2.5 rounded away from zero, written into the int itself
    EXPECT_EQ(down, 5);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 1);
    // Halfway through a 90 degree turn about the up axis is a 45 degree turn about the same axis.
    Quat half = Quat::AngleAxis(45, Vec3::Up());
    EXPECT_NEAR(q.y, half.y, 1e-5f);
    EXPECT_NEAR(q.w, half.w, 1e-5f);
}

TEST_F(TweenTest, GetterSetterTweensFollowTheEndValueType) {
    int coins = 0;
    std::vector<int> seen;
    // The int end value makes this an int tween, so the setter receives values that are already
    // rounded.
    engine.To([&] { return coins; }, [&](int v) { coins = v, seen.push_back(v); }, 10, 1.0f);
    Step(0.26f);
    EXPECT_EQ(coins, 3);  // 2.6 rounded
    Step(1);
    EXPECT_EQ(coins, 10);

    struct Box {
        Vec3 scale{1, 1, 1};
    } box;
    engine.To([&] { return box.scale; }, [&](Vec3 s) { box.scale = s; }, Vec3{3, 3, 3}, 1.0f);
    Step(0.5f);
    EXPECT_EQ(box.scale, (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, SnappingRoundsWrittenValues) {
    float x = 0;
    engine.To(&x, 10.0f, 1.0f).SetSnapping();
    // The unrounded value is 3.4, which is written as 3 although the variable is a float.
    Step(0.34f);
    EXPECT_FLOAT_EQ(x, 3);
}

TEST_F(TweenTest, VirtualTweenHandsValuesToItsCallback) {
    std::vector<float> values;
    engine.Virtual(10, 20, 1.0f, [&](float v) { values.push_back(v); });
    // Two updates give exactly two calls, and the second carries the end value itself.
    Step(0.5f, 2);
    EXPECT_EQ(values, (std::vector<float>{15, 20}));
}

TEST_F(TweenTest, AuthoredCurveEases) {
    float x = 0;
    // The curve climbs to 1 by half time and then stays flat. A quarter of the time reads 0.5 from
    // it, hence 50, and the end value is reached with half the duration left.
    engine.To(&x, 100.0f, 1.0f).SetEase(Curve({{0, 0}, {0.5f, 1}, {1, 1}}, Curve::Interpolation::Linear));
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 50);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 100);
}

// ---- loops ----

TEST_F(TweenTest, RestartLoopsJumpBackAndCountSteps) {
    float x = 0;
    int steps = 0, completes = 0;
    engine.To(&x, 1.0f, 1.0f).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    // One whole loop plus a quarter of the next, so the value has jumped back to 0 and climbed to
    // 0.25.
    Step(1.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(steps, 1);
    // Runs far past the last loop. The two loops still open each report their step, while
    // completion is reported once.
    Step(5);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, YoyoLoopsReturnToTheStart) {
    float x = 0;
    engine.To(&x, 8.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    // The first loop reaches 8 and a quarter of the way back takes off 2, leaving 6. An even
    // number of yoyo loops ends where it began.
    Step(1.25f);
    EXPECT_FLOAT_EQ(x, 6);
    Step(1);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(TweenTest, IncrementalLoopsContinueFromTheLastEnd) {
    float x = 0;
    engine.To(&x, 2.0f, 1.0f).SetLoops(3, LoopType::Incremental);
    // The second loop starts from 2 and is half done: 2 + 1 = 3. Three loops of 2 end at 6.
    Step(1.5f);
    EXPECT_FLOAT_EQ(x, 3);
    Step(2);
    EXPECT_FLOAT_EQ(x, 6);
}

TEST_F(TweenTest, InfiniteLoopsNeverCompleteUntilCompletedByHand) {
    float x = 0;
    int steps = 0, completes = 0;
    Tween t = engine.To(&x, 1.0f, 0.5f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; });
    // 0.125 has an exact binary form, so a hundred steps add up without rounding error and land
    // right on the end of loop 25.
    Step(0.125f, 100);  // 12.5 s: 25 loops
    EXPECT_EQ(steps, 25);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.FullDuration(), std::numeric_limits<float>::infinity());
    Step(0.125f);  // a quarter into loop 26 (backwards)
    EXPECT_FLOAT_EQ(x, 0.75f);
    // Loop 26 runs backwards, so its end is the start value 0 rather than 1.
    t.Complete();  // the current loop becomes the last
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

// ---- time ----

// A frame of a plain running float tween is computed on a short path; a tween with an update
// callback always takes the full one. Both must write the same values, bit for bit, through loop
// boundaries, several loops in one delta, delays, time scales and the end.
TEST_F(TweenTest, PlainFloatTweensMatchTheFullPathExactly) {
    // One configuration that both tweens receive; name labels it in the failure output.
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float delay;
        float timeScale;
        bool snapping;
        bool curve;
    };
    const Case cases[] = {
        {"endless restart", -1, LoopType::Restart, 0, 1, false, false},
        {"endless yoyo", -1, LoopType::Yoyo, 0, 1, false, false},
        {"three incremental", 3, LoopType::Incremental, 0, 1, false, false},
        {"delayed yoyo", 4, LoopType::Yoyo, 0.3f, 1, false, false},
        {"slowed restart", 5, LoopType::Restart, 0, 0.37f, false, false},
        {"snapped yoyo", -1, LoopType::Yoyo, 0, 1, true, false},
        {"curved incremental", 2, LoopType::Incremental, 0.1f, 2.5f, false, true},
    };
    // The mix holds ordinary frames, a zero delta and steps longer than a 0.9 s loop: 2.45 s
    // crosses at least two loop ends at normal speed.
    const float deltas[] = {0.016f, 0.016f, 0.3f, 0.7f, 0.016f, 2.45f, 0.0f, 0.05f, 3.3f, 0.016f, 9.0f, 0.016f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenEngine tweens;
        float plain = 2, full = 2;
        auto make = [&](float* x) {
            Tween t = tweens.To(x, 7.5f, 0.9f)
                          .SetLoops(c.loops, c.type)
                          .SetDelay(c.delay)
                          .SetTimeScale(c.timeScale)
                          .SetSnapping(c.snapping)
                          .SetEase(Ease::OutBack, 2.2f);
            // Replaces the overshooting ease set above, so this case runs on an authored curve.
            if (c.curve) t.SetEase(Curve({{0, 0}, {0.3f, 0.8f}, {1, 1}}));
            return t;
        };
        Tween a = make(&plain);
        // The empty callback does nothing except put this tween on the full path.
        Tween b = make(&full).OnUpdate([] {});
        for (float dt : deltas) {
            tweens.Update(dt, dt);
            // Compared with plain equality, since a float comparison with tolerance would hide a
            // difference in the last bits.
            ASSERT_EQ(plain, full) << "after a step of " << dt;
            ASSERT_EQ(a.IsActive(), b.IsActive());
            // Both tweens have ended together by here, so further steps would have nothing to
            // compare.
            if (!a.IsActive()) break;
            EXPECT_EQ(a.CompletedLoops(), b.CompletedLoops());
            EXPECT_EQ(a.Elapsed(), b.Elapsed());
        }
    }
}

TEST_F(TweenTest, PerTweenAndGlobalTimeScalesMultiply) {
    float a = 0, b = 0;
    Tween fast = engine.To(&a, 1.0f, 1.0f).SetTimeScale(2);
    engine.To(&b, 1.0f, 1.0f);
    engine.SetTimeScale(0.5f);
    // The scales multiply: a advances 0.5 × 2 × 0.5 = 0.5 and b advances 0.5 × 0.5 = 0.25.
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    fast.SetTimeScale(4);  // may change while running
    // Adds 0.25 × 4 × 0.5 = 0.5 to a, which completes it, and 0.125 to b. The new scale applies
    // from now on and does not rescale time already elapsed.
    Step(0.25f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.375f);
    engine.SetTimeScale(0);
    Step(1);
    EXPECT_FLOAT_EQ(b, 0.375f);
}

TEST_F(TweenTest, UnscaledTweensUseTheUnscaledDeltaButStillFollowTheGlobalScale) {
    float scaled = 0, unscaled = 0;
    engine.To(&scaled, 1.0f, 1.0f);
    engine.To(&unscaled, 1.0f, 1.0f).SetUnscaled();
    engine.Update(0.0f, 0.5f);  // game paused, real time runs
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    engine.SetTimeScale(0.5f);
    // The global scale halves the real delta too: 0.5 + 0.5 × 0.5 = 0.75.
    engine.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, PauseStopsTheClockAndPlayResumes) {
    float x = 0;
    Tween t = engine.To(&x, 1.0f, 1.0f);
    Step(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.Play();
    // The half second spent paused is not caught up: 0.25 + 0.5 = 0.75.
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenTest, KeptTweenCanBeRestartedAfterCompleting) {
    float x = 0;
    int completes = 0;
    // Without turning off auto-kill the finished tween would be gone and the handle could not
    // restart it.
    Tween t = engine.To(&x, 1.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(2);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_FLOAT_EQ(x, 0);  // back to the captured start
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Step(1);
    EXPECT_EQ(completes, 2);
}

// ---- killing ----

TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
    float a = 0, b = 0;
    int killed = 0;
    int marker = 0;
    engine.To(&a, 1.0f, 1.0f).OnKill([&] { ++killed; });
    engine.To(&a, 1.0f, 1.0f).SetDelay(5);
    engine.DelayedCall(1, [] {}).SetTarget(&marker);
    Tween other = engine.To(&b, 1.0f, 1.0f);
    // Tweens made on a variable are found by its address, and the one still waiting out its delay
    // counts as well. Only one of the two has a kill callback, so killed is 1.
    EXPECT_EQ(engine.Kill(&a), 2);
    EXPECT_EQ(killed, 1);
    // The delayed call animates no variable, so SetTarget is what lets it be killed through
    // marker.
    EXPECT_EQ(engine.Kill(&marker), 1);
    EXPECT_EQ(engine.Kill(nullptr), 0);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(engine.ActiveCount(), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndFirst) {
    float x = 0;
    int completes = 0, kills = 0;
    engine.To(&x, 4.0f, 1.0f).SetDelay(1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step(0.5f);
    // The tween is still in its delay and has never moved x. Completing it must write the end
    // value anyway and run the completion callback as well as the kill one.
    EXPECT_EQ(engine.Kill(&x, true), 1);
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillAllStopsEverythingAndHandlesGoInactive) {
    float a = 0, b = 0;
    Tween ta = engine.To(&a, 1.0f, 1.0f);
    Sequence s = engine.NewSequence().Append(engine.To(&b, 1.0f, 1.0f));
    Tween call = engine.DelayedCall(1, [] {});
    // The tween appended to the sequence is not counted on its own: the three are ta, the sequence
    // and the delayed call.
    EXPECT_EQ(engine.ActiveCount(), 3);
    EXPECT_EQ(engine.KillAll(), 3);
    EXPECT_EQ(engine.ActiveCount(), 0);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(call);
    ta.Kill();  // no-ops on dead handles
    ta.SetDelay(3).OnComplete([] {});
    Step(1);
    EXPECT_FLOAT_EQ(a, 0);
}

TEST_F(TweenTest, StaleHandleStaysInactiveWhenItsSlotIsReused) {
    float x = 0;
    Tween old = engine.To(&x, 1.0f, 1.0f);
    old.Kill();
    Step(0);
    Tween fresh = engine.To(&x, 2.0f, 1.0f);
    EXPECT_FALSE(old.IsActive());
    // A handle must recognise its own tween and not just a slot, or this call would kill the newer
    // one.
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old == fresh);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObject) {
    struct Dummy : Object {};
    auto* owner = new Dummy;
    float x = 0;
    int kills = 0;
    Tween t = engine.To(&x, 1.0f, 1.0f).SetLink(owner->handle()).OnKill([&] { ++kills; });
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    delete owner;
    // The link is noticed during the update, before anything is written, so x keeps its last value
    // of 0.25. The variable is separate from the owner and can still be read.
    Step(0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

// ---- callbacks that change the engine ----

TEST_F(TweenTest, TweenCanKillItselfFromItsOwnUpdate) {
    float x = 0;
    int updates = 0;
    // Declared before the tween is made so that the callback can capture it by reference; it is
    // assigned well before the first update runs the callback.
    Tween t;
    t = engine.To(&x, 1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 2) t.Kill();
    });
    Step(0.25f, 4);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KilledByAnEarlierCallbackInTheSameUpdateStopsAtOnce) {
    float a = 0, b = 0;
    Tween second;
    // The handle is still empty here and gets its tween on the next statement. The first tween is
    // updated first, so the second dies before it has written anything.
    engine.To(&a, 1.0f, 1.0f).OnUpdate([&] { second.Kill(); });
    second = engine.To(&b, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(TweenTest, TweenCreatedInACallbackStartsOnTheNextUpdate) {
    float a = 0, b = 0;
    Tween created;
    engine.To(&a, 1.0f, 0.5f).OnComplete([&] { created = engine.To(&b, 1.0f, 1.0f); });
    Step(0.5f);
    EXPECT_TRUE(created.IsActive());
    EXPECT_FLOAT_EQ(b, 0);
    // The new tween took nothing from the step that created it, so this is its first half second.
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, KillAllFromACallbackDuringUpdateIsSafe) {
    std::vector<float> xs(20, 0);
    for (float& x : xs) engine.To(&x, 1.0f, 1.0f);
    // Created last, so all twenty tweens have moved by 0.25 before it runs. It also kills itself
    // while its own callback is executing.
    engine.DelayedCall(0.1f, [&] {
        engine.KillAll();
        engine.To(&xs[0], 5.0f, 0.0f);  // reuses no slot killed in this update
    });
    Step(0.25f);
    EXPECT_EQ(engine.ActiveCount(), 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(xs[0], 5);
    EXPECT_FLOAT_EQ(xs[19], 0.25f);  // earlier in the list: advanced before the kill
}

TEST_F(TweenTest, CallbackMayReplaceItselfWhileRunning) {
    int first = 0, second = 0;
    Tween t = engine.DelayedCall(0.5f, [] {}).SetLoops(3);
    t.OnStepComplete([&] {
        ++first;
        // This overwrites the callback that is running at that moment, so the old one has to stay
        // alive until it returns. Loop 1 counts in first, loops 2 and 3 in second.
        t.OnStepComplete([&] { ++second; });
    });
    Step(0.5f, 3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

// ---- delayed calls and effects ----

TEST_F(TweenTest, DelayedCallRunsInUnscaledTimeByDefault) {
    int unscaledCalls = 0, scaledCalls = 0;
    Tween call = engine.DelayedCall(1, [&] { ++unscaledCalls; });
    engine.DelayedCall(
        1, [&] { ++scaledCalls; }, false);
    EXPECT_TRUE(call.IsActive());
    // Game time stands still while real time adds up to 1.2 s, enough for the default call but not
    // for the one created with false.
    engine.Update(0, 0.6f);
    engine.Update(0, 0.6f);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_FALSE(call.IsActive());
    engine.Update(1, 0);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTest, DelayedCallFollowsItsTimeScale) {
    int calls = 0;
    engine.DelayedCall(1, [&] { ++calls; }).SetTimeScale(2);
    Step(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, PunchSwingsOutAndBackAndEndsAtTheStart) {
    Vec3 scale{1, 1, 1};
    bool ended = false;
    // 0.4 s at 10 swings per second: four half-sine swings, out, back, out, back.
    engine.Punch(&scale, Vec3{0.1f, 0.1f, 0.1f}, 0.4f, 10, 1).OnComplete([&] { ended = true; });
    Step(0.05f);  // peak of the first swing: the full punch
    EXPECT_NEAR(scale.x, 1.1f, 1e-5f);
    Step(0.1f);  // peak of the second swing: back past the start, 3/4 as far
    // The second swing goes 0.1 × 3/4 = 0.075 to the other side of 1.
    EXPECT_NEAR(scale.x, 0.925f, 1e-5f);
    Step(0.25f);
    EXPECT_TRUE(ended);
    // Exact equality: the end must restore the start value itself, not an offset that has nearly
    // died away.
    EXPECT_EQ(scale, (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, PunchWithoutElasticityNeverPassesTheStart) {
    // Starts at the resting value, so any dip below it during the hundred updates is recorded.
    float lowest = 1;
    Vec3 v{1, 1, 1};
    engine.Punch(&v, Vec3{0, 1, 0}, 1.0f, 8, 0).OnUpdate([&] { lowest = std::min(lowest, v.y); });
    Step(0.01f, 100);
    EXPECT_GE(lowest, 1);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsAtTheStart) {
    Vec3 v{5, 5, 5};
    float maxOffset = 0;
    bool moved = false;
    // Strength is set per axis, and zero on y must mean no movement there at all. The checks sit
    // in the callback so that intermediate values are tested as well as the last.
    engine.Shake(&v, 1.0f, Vec3{1, 0, 2}, 10, 90).OnUpdate([&] {
        Vec3 d = v - Vec3{5, 5, 5};
        EXPECT_EQ(d.y, 0);
        EXPECT_LE(std::abs(d.x), 1 + 1e-5f);
        EXPECT_LE(std::abs(d.z), 2 + 1e-5f);
        maxOffset = std::max(maxOffset, d.Length());
        moved = moved || d.SqrLength() > 0;
    });
    Step(0.02f, 60);
    EXPECT_TRUE(moved);
    // Keeps a shake that hardly moves from passing, since the upper limits alone would accept it.
    EXPECT_GT(maxOffset, 0.2f);
    EXPECT_EQ(v, (Vec3{5, 5, 5}));
}

TEST_F(TweenTest, JumpFollowsTheArcFormula) {
    Vec3 p{0, 1, 0};
    const Vec3 target{4, 3, 8};
    engine.Jump(&p, target, 2.0f, 1.0f);
    Step(0.25f);
    // y = start + (target - start)·t + strength·(1 − (2·|0.5 − t|)²)
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.z, 2);
    // At t = 0.25 the squared term is (2 × 0.25)² = 0.25, so y is 1 + 0.5 + 1.5 = 3.
    EXPECT_FLOAT_EQ(p.y, 1 + 2 * 0.25f + 2 * (1 - 0.25f));
    Step(0.25f);
    EXPECT_FLOAT_EQ(p.y, 1 + 1 + 2);
    Step(0.5f);
    EXPECT_EQ(p, target);
}

TEST_F(TweenTest, JumpTracksAMovingTargetAndCountsJumps) {
    Vec3 p{0, 0, 0}, goal{10, 0, 0};
    engine.Jump(
        &p, [&] { return goal; }, 1.0f, 1.0f, 2);
    Step(0.25f);  // middle of the first of two jumps
    EXPECT_FLOAT_EQ(p.y, 1);
    goal = Vec3{20, 0, 0};
    // The target is read again while the jump runs: half of 20 is 10, where the old goal would
    // have given 5. The height is 0 because the first jump has just landed.
    Step(0.25f);  // between the jumps, halfway to where the target is now
    EXPECT_FLOAT_EQ(p.x, 10);
    EXPECT_FLOAT_EQ(p.y, 0);
}

TEST_F(TweenTest, EffectsWorkThroughAGetterAndSetter) {
    struct Transform {
        Vec3 position{0, 0, 0}, scale{1, 1, 1}, euler{0, 0, 0};
    } t;
    engine.Punch([&] { return t.scale; }, [&](Vec3 v) { t.scale = v; }, Vec3{0, 1, 0}, 1.0f, 2, 1);
    engine.Shake([&] { return t.euler; }, [&](Vec3 v) { t.euler = v; }, 1.0f, Vec3{0, 0, 10});
    engine.Jump([&] { return t.position; }, [&](Vec3 v) { t.position = v; }, Vec3{2, 0, 0}, 1.0f, 1.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(t.scale.y, 2);  // top of the first of two swings
    EXPECT_NE(t.euler.z, 0);
    EXPECT_EQ(t.euler.x, 0);
    // A quarter into a single jump of height 1, the arc is at 1 − 0.25 = 0.75.
    EXPECT_FLOAT_EQ(t.position.y, 0.75f);
    Step(1);
    EXPECT_EQ(t.scale, (Vec3{1, 1, 1}));
    EXPECT_EQ(t.euler, (Vec3{0, 0, 0}));
    EXPECT_EQ(t.position, (Vec3{2, 0, 0}));
}

// ---- bad input ----

TEST_F(TweenTest, BadArgumentsAreLoggedAndMadeSafe) {
    LogCapture log;
    float x = 0;
    engine.To(&x, 1.0f, -2.0f);
    EXPECT_TRUE(log.Contains("duration"));
    // The negative duration is treated as zero, so an update without any time completes the tween.
    Step(0);
    EXPECT_FLOAT_EQ(x, 1);
    // The cast gives the null pointer a type, so that the call still selects a float tween. The
    // handle that comes back is inactive.
    Tween none = engine.To(static_cast<float*>(nullptr), 1.0f, 1.0f);
    EXPECT_FALSE(none.IsActive());
    engine.SetTimeScale(-1);
    EXPECT_EQ(engine.TimeScale(), 0);
}

// ---- pooling ----

TEST_F(TweenTest, SlotsAreReusedAfterWarmUp) {
    std::vector<float> xs(100, 0);
    // Each round outlives its 0.1 s tweens, so all hundred are finished before the next round asks
    // for slots.
    for (int round = 0; round < 3; ++round) {
        for (float& x : xs) engine.To(&x, 1.0f, 0.1f);
        Step(0.2f);
    }
    const size_t warm = engine.Capacity();
    for (int round = 0; round < 10; ++round) {
        for (float& x : xs) engine.To(&x, 1.0f, 0.1f);
        Step(0.2f);
    }
    // Ten more rounds create a thousand tweens. Without reuse the capacity would have to grow to
    // hold them.
    EXPECT_EQ(engine.Capacity(), warm);
    EXPECT_LE(warm, 512u);
}

}  // namespace
}  // namespace hf
