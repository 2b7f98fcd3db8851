/*
 * Plays sequences, timelines made of tweens, intervals and callbacks, by hand-fed time steps and
 * checks values, event order and lifetime. A test builds a sequence from the fixture's engine,
 * advances it through Step and reads the local variables that the parts write to. Parts hand their
 * control over to the sequence, so pausing, killing, looping and time scaling act on the whole.
 * The layout has to be finished before the first update, because a started sequence takes no more
 * parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace hf {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // With a linear default, a value equals the elapsed share of its part, so the expected numbers
    // can be worked out by hand.
    void SetUp() override { engine.SetDefaultEase(Ease::Linear); }
    // Feeds one delta as both scaled and unscaled time; a test that must tell the two apart calls
    // engine.Update itself.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Update(dt, dt);
    }
    // The callback owns a copy of the text but points back at the fixture, so it must not outlive
    // the test.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    TweenEngine engine;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = engine.NewSequence()
                     .Append(engine.To(&a, 1.0f, 1.0f))                          // 0 .. 1
                     .Join(engine.To(&b, 1.0f, 0.5f))                            // 0 .. 0.5
                     .AppendInterval(0.5f)                                       // 1 .. 1.5
                     .Append(engine.To(&c, 1.0f, 1.0f))                          // 1.5 .. 2.5
                     .Insert(0.25f, engine.To(&d, 1.0f, 0.5f).SetDelay(0.25f));  // 0.5 .. 1
    // 1 + 0.5 + 1 = 2.5. The joined and inserted parts end inside that span and do not lengthen
    // it.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    EXPECT_EQ(engine.ActiveCount(), 1);  // the parts belong to the sequence
    Step(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(d, 0);
    Step(0.5f);  // 0.75
    EXPECT_FLOAT_EQ(b, 1);
    // At 0.75 d is 0.25 s into its half second, hence 0.5.
    EXPECT_FLOAT_EQ(d, 0.5f);
    Step(0.5f);  // 1.25: in the interval
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(d, 1);
    EXPECT_FLOAT_EQ(c, 0);
    Step(0.75f);  // 2.0
    EXPECT_FLOAT_EQ(c, 0.5f);
    // Reaches 3.0, past the end at 2.5. The finished sequence is released and its handle goes
    // inactive.
    Step(1);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PartsAtInexactTimesAllFinishExactly) {
    // Sized up front, because the tweens keep pointers to the elements and a reallocation would
    // leave them dangling.
    std::vector<float> heights(10, 5.0f), scales(10, 0.0f);
    int finished = 0;
    Sequence build = engine.NewSequence();
    for (int i = 0; i < 10; ++i) {
        float at = static_cast<float>(i) * 0.1f;
        build.Insert(at, engine.To(&heights[i], 0.0f, 0.5f).OnComplete([&] { ++finished; }))
            .Insert(at, engine.To(&scales[i], 1.0f, 0.25f).SetEase(Ease::OutBack));
    }
    // The ease bends the clock of the whole timeline, so part boundaries fall at uneven moments
    // between frames.
    build.SetEase(Ease::InOutSine);
    // 90 frames make 1.5 s; the last part starts at 0.9 and ends at 1.4.
    Step(1.0f / 60, 90);
    EXPECT_EQ(finished, 10);
    // Exact comparison: a finished part must hold its end value itself, not an interpolation that
    // lands close to it.
    EXPECT_EQ(heights, std::vector<float>(10, 0.0f));
    EXPECT_EQ(scales, std::vector<float>(10, 1.0f));
}

TEST_F(SequenceTest, PrependIntervalShiftsEverything) {
    float a = 0;
    // The interval pushes the tween to 1 .. 2, so at 1.5 it is half done.
    Sequence s = engine.NewSequence().Append(engine.To(&a, 1.0f, 1.0f)).PrependInterval(1);
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

// The same timeline played with small and with huge deltas fires the same events in time order.
TEST_F(SequenceTest, EventsFireOnceInTimeOrderForAnyDelta) {
    for (float dt : {0.05f, 0.3f, 1.0f, 100.0f}) {
        log.clear();
        float a = 0, b = 0;
        // "mid" is inserted last but lies at 0.5, so it must fire by time and not by order of
        // insertion. At 1.0 three events coincide: the end of A comes first, then cb1, then the
        // start of B.
        engine.NewSequence()
            .AppendCallback(Note("cb0"))
            .Append(engine.To(&a, 1.0f, 1.0f).OnStart(Note("A start")).OnComplete(Note("A done")))
            .AppendCallback(Note("cb1"))
            .Append(engine.To(&b, 1.0f, 1.0f).OnStart(Note("B start")).OnComplete(Note("B done")))
            .InsertCallback(0.5f, Note("mid"))
            .AppendCallback(Note("end"))
            .OnComplete(Note("seq done"));
        // The cap stops a sequence that fails to end from hanging the test; the smallest delta
        // needs about 40 of the 200 updates.
        for (int i = 0; i < 200 && engine.ActiveCount() > 0; ++i) Step(dt);
        EXPECT_EQ(log, (std::vector<std::string>{"cb0", "A start", "mid", "A done", "cb1", "B start",
                                                 "B done", "end", "seq done"}))
            << "dt " << dt;
    }
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndRewindValuesEachPass) {
    float x = 0, y = 0;
    int starts = 0, ends = 0, steps = 0;
    Sequence s = engine.NewSequence()
                     .AppendCallback([&] { ++starts; })
                     .Append(engine.To(&x, 1.0f, 1.0f))
                     .Append(engine.To(&y, 1.0f, 1.0f))
                     .AppendCallback([&] { ++ends; })
                     .SetLoops(3)
                     .OnStepComplete([&] { ++steps; });
    // A pass lasts 2 s, so 2.5 has crossed the opening callback at 0 and 2 but the closing one
    // just once, at 2.
    Step(2.5f);  // half into the second pass: y is rewound with the pass
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
    Step(100);  // one delta crossing the rest: every pass still fires its callbacks
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwardsToTheStart) {
    float x = 0, y = 0;
    std::vector<std::string> seen;
    engine.NewSequence()
        .Append(engine.To(&x, 1.0f, 1.0f))
        .AppendCallback([&] { seen.push_back("middle"); })
        .Append(engine.To(&y, 1.0f, 1.0f))
        .SetLoops(2, LoopType::Yoyo);
    // The two passes take 4 s, the second running the timeline from 2 back to 0. Time 2.5
    // therefore shows position 1.5, and 3.5 shows position 0.5.
    Step(1.5f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Step(1.0f);  // 2.5: half a second back from the end
    EXPECT_FLOAT_EQ(y, 0.5f);
    Step(1.0f);  // 3.5
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(x, 0);
    // The callback sits at position 1, crossed at 1 s going forward and at 3 s coming back.
    EXPECT_EQ(seen.size(), 2u);  // passed once each way
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(SequenceTest, EndlessSwingKeepsLooping) {
    float angle = 0;
    // Both parts write the same float. The second starts from the 30 the first leaves behind, so
    // one pass runs 0, 30, -30 in 5 s.
    Sequence swing = engine.NewSequence()
                         .Append(engine.To(&angle, 30.0f, 2.5f))
                         .Append(engine.To(&angle, -30.0f, 2.5f))
                         .SetLoops(-1);
    Step(0.25f, 40);  // 10 s: two full swings
    EXPECT_TRUE(swing.IsPlaying());
    EXPECT_EQ(swing.CompletedLoops(), 2);
    // Exactly on the boundary the value belongs to the start of the next pass, 0, and not to the
    // end of the last one, -30.
    EXPECT_NEAR(angle, 0, 1e-4f);  // back where the first pass started
    // Half of the first part: 30 * 1.25 / 2.5 = 15.
    Step(1.25f);
    EXPECT_NEAR(angle, 15, 1e-4f);
    Step(2.5f);
    EXPECT_NEAR(angle, 0, 1e-4f);  // halfway down from 30 to -30
}

TEST_F(SequenceTest, TimeScaleSetWhileRunningShortensTheRest) {
    std::vector<float> fills;
    Sequence s = engine.NewSequence();
    int stages = 0;
    for (int i = 0; i < 4; ++i) s.AppendInterval(0.5f).AppendCallback([&] { ++stages; });
    // The callback reads the sequence through its own handle, so the handle must still work during
    // the final update.
    s.OnUpdate([&] { fills.push_back(s.Elapsed() / s.Duration()); });
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    // A zero delta is enough to start the sequence, so the time scale below is set on a running
    // one.
    Step(0);
    s.SetTimeScale(2);
    // 4 * 0.25 s at scale 2 covers the full 2 s in half the time.
    Step(0.25f, 4);
    EXPECT_EQ(stages, 4);
    EXPECT_FALSE(s.IsActive());
    ASSERT_FALSE(fills.empty());
    // The last OnUpdate sees Elapsed equal to Duration, so a progress bar driven this way ends
    // full.
    EXPECT_FLOAT_EQ(fills.back(), 1);
}

TEST_F(SequenceTest, NestedSequencesRunInsideTheirParent) {
    float a = 0, b = 0;
    // Inner waits 0.5 s and then moves b for 0.5 s. Placed after a in outer, b runs from 1.5 to 2
    // of each pass.
    Sequence inner = engine.NewSequence().AppendInterval(0.5f).Append(engine.To(&b, 1.0f, 0.5f));
    Sequence outer = engine.NewSequence().Append(engine.To(&a, 1.0f, 1.0f)).Append(inner).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(), 2);
    EXPECT_TRUE(inner.IsNested());
    // 1.75 is 0.25 s into b's half second, so b is 0.5.
    Step(1.75f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(0.5f);  // 0.25 into the second pass: inner rewound
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0);
    Step(5);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, NestedTweenFlagsAreIgnored) {
    float a = 0;
    Tween part = engine.To(&a, 1.0f, 1.0f).SetTimeScale(10).SetUnscaled();
    engine.NewSequence().Append(part);
    // The two deltas differ to expose the flags: honouring SetUnscaled would leave a at 0, and a
    // scale of 10 would finish it.
    engine.Update(0.5f, 0);
    EXPECT_FLOAT_EQ(a, 0.5f);
    LogCapture lines;
    // The kill is refused and logged, and the part stays active.
    part.Kill();  // nested parts are controlled through their sequence
    EXPECT_TRUE(part.IsActive());
    EXPECT_TRUE(lines.Contains("sequence"));
}

TEST_F(SequenceTest, FromTweenShowsItsStartWhenTheSequenceStarts) {
    float alpha = 1;
    engine.NewSequence().AppendInterval(1).Append(engine.From(&alpha, 0.0f, 1.0f));
    // The start value is written on the first update, a full second before the part's own turn, so
    // alpha does not show 1 during the interval.
    Step(0);
    EXPECT_FLOAT_EQ(alpha, 0);
    Step(1.5f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST_F(SequenceTest, CannotChangeOnceStartedOrTakeAStartedTween) {
    LogCapture lines;
    float a = 0, b = 0;
    Sequence s = engine.NewSequence().Append(engine.To(&a, 1.0f, 1.0f));
    Tween running = engine.To(&b, 1.0f, 1.0f);
    Step(0.25f);
    // Both additions are refused because the sequence has run; had they been taken, the duration
    // would be 5 and not 1.
    s.Append(engine.To(&b, 5.0f, 1.0f)).AppendInterval(3);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    // A tween that has begun on its own clock cannot be nested, so other stays empty. Appending
    // other to itself is turned down as well, which keeps its duration at 0.
    Sequence other = engine.NewSequence().Append(running);
    EXPECT_FALSE(running.IsNested());
    other.Append(other);
    EXPECT_FLOAT_EQ(other.Duration(), 0);
    EXPECT_TRUE(lines.Contains("started"));
}

TEST_F(SequenceTest, KillingATargetKillsTheSequenceHoldingIt) {
    float a = 0, b = 0;
    int kills = 0;
    Sequence s =
        engine.NewSequence().Append(engine.To(&a, 1.0f, 1.0f)).Append(engine.To(&b, 1.0f, 1.0f)).OnKill([&] {
            ++kills;
        });
    Step(0.5f);
    // b's part has not begun at 0.5 s, yet its target is found. The count is 1 because the whole
    // sequence is what gets killed.
    EXPECT_EQ(engine.Kill(&b), 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(kills, 1);
    Step(1);
    // a stays where the kill caught it, although its part had half a second left.
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, LinkOfANestedTweenEndsTheSequence) {
    struct Dummy : Object {};
    auto* owner = new Dummy;
    float a = 0;
    Sequence s = engine.NewSequence().Append(engine.To(&a, 1.0f, 1.0f).SetLink(owner->handle()));
    Step(0.25f);
    delete owner;
    // The link is noticed on this update before a is advanced, so a keeps 0.25.
    Step(0.25f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(a, 0.25f);

    // Gone before the sequence's first update: nothing is written at all.
    auto* early = new Dummy;
    float b = 0;
    Sequence late = engine.NewSequence().Append(engine.To(&b, 1.0f, 1.0f));
    Sequence outer = engine.NewSequence().Append(late);
    // late is inside outer, so the death of the linked object has to reach the outermost sequence.
    late.SetLink(early->handle());  // set on a part already nested
    delete early;
    Step(0.5f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsTheRest) {
    int later = 0;
    // Declared before the chain, because the callback captures the handle by reference and needs
    // the value assigned afterwards.
    Sequence s;
    s = engine.NewSequence()
            .AppendCallback([&] { s.Kill(); })
            .AppendCallback([&] { ++later; })
            .AppendInterval(1)
            .AppendCallback([&] { ++later; });
    // The first two callbacks share time 0 and fall in the same update, so the kill must take
    // effect between them.
    Step(5);
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CompleteRunsTheRemainingCallbacksInOrder) {
    float a = 0;
    Sequence s = engine.NewSequence()
                     .Append(engine.To(&a, 1.0f, 1.0f))
                     .AppendCallback(Note("one"))
                     .AppendInterval(1)
                     .AppendCallback(Note("two"))
                     .OnComplete(Note("done"));
    Step(0.5f);
    // Jumps from 0.5 to the end at 2, passing "one" at 1 and "two" at 2 before OnComplete.
    s.Complete();
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KeptSequenceReplaysOnRestart) {
    Vec3 scale{1, 1, 1};
    Sequence pulse = engine.NewSequence()
                         .Append(engine.To(&scale, Vec3{1.15f, 1.15f, 1.15f}, 0.1f))
                         .Append(engine.To(&scale, Vec3{1, 1, 1}, 0.1f))
                         .SetAutoKill(false);
    // 0.025 s into the way down: 1.15 - 0.15 * 0.25 = 1.1125.
    Step(0.125f);
    EXPECT_GT(scale.x, 1.1f);
    Step(0.125f);
    EXPECT_TRUE(pulse.IsComplete());
    EXPECT_FLOAT_EQ(scale.x, 1);
    pulse.Restart();
    // Lands on the peak again, which shows that Restart took the clock back to 0.
    Step(0.1f);
    EXPECT_FLOAT_EQ(scale.x, 1.15f);
    Step(0.2f);
    EXPECT_FLOAT_EQ(scale.x, 1);
}

TEST_F(SequenceTest, DelayedSequenceStartsLate) {
    float a = 0;
    engine.NewSequence().AppendCallback(Note("start")).Append(engine.To(&a, 1.0f, 1.0f)).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_TRUE(log.empty());
    // At 0.75 the delay is used up and the remaining 0.25 s goes to the sequence.
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(SequenceTest, InstantStepsReplayEveryPass) {
    float x = 0;
    std::vector<float> seen;
    engine.NewSequence()
        .AppendCallback([&] { seen.push_back(x); })
        .Append(engine.To(&x, 5.0f, 0.0f))
        .AppendCallback([&] { seen.push_back(x); })
        .AppendInterval(1)
        .SetLoops(2);
    Step(0.75f, 4);
    EXPECT_EQ(seen, (std::vector<float>{0, 5, 0, 5}));  // rewound to the start, then set again
}

TEST_F(SequenceTest, EmptySequenceCompletesAtOnce) {
    int done = 0;
    engine.NewSequence().OnComplete([&] { ++done; });
    // With no parts the duration is 0, so even a zero delta completes the sequence.
    Step(0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine.ActiveCount(), 0);
}

}  // namespace
}  // namespace hf
