/*
 * Drives a scripted finger that feeds presses, moves and releases into the engine's input. A
 * gesture presses at once when started, with its start time given; later calls to Step pass the
 * current time and decide whether to move or lift. The tests supply the times themselves instead
 * of running frames, and read the result from the input's pointer.
 */
#include "platform/input/Finger.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

class FingerTest : public EngineFixture {
protected:
    const Pointer& pointer() { return engine->input().pointer(); }
    Input& input() { return engine->input(); }
    Finger finger;
};

TEST_F(FingerTest, ATapReleasesAtTheNextStepWhereItPressed) {
    finger.Tap(input(), {10, 20}, 0);
    EXPECT_TRUE(pointer().GetButtonHeld());
    // Even a step at the same time as the press ends a tap, so it needs no minimum duration.
    finger.Step(0);
    EXPECT_FALSE(pointer().GetButtonHeld());
    EXPECT_EQ(pointer().position(), (Vec2{10, 20}));
    EXPECT_FALSE(finger.busy());
}

TEST_F(FingerTest, AHoldLastsItsTimeEvenWhenTheClockRoundsJustShort) {
    finger.Hold(input(), {5, 5}, 0.3, 1.0);
    // 0.2 s into a hold of 0.3 s: still down.
    finger.Step(1.2);
    EXPECT_TRUE(pointer().GetButtonHeld());
    // A billionth of a second before the nominal end must count as the end, or the hold would last
    // one frame too long.
    finger.Step(1.0 + 0.3 - 1e-9);  // fifteen 0.02 s frames summed in floating point
    EXPECT_FALSE(pointer().GetButtonHeld());
}

TEST_F(FingerTest, ADragMovesByTheTimePassedAndReleasesWithItsLastMove) {
    std::vector<Vec2> moves;
    // Presses and releases come through the same signal, so the filter keeps moves alone.
    input().fed.Connect([&](const FedInput& f) {
        if (f.kind == FedInput::Kind::Move) moves.push_back(f.at);
    });
    finger.Drag(input(), {0, 0}, {100, 50}, 4, 0);
    for (int frame = 1; frame <= 3; ++frame) finger.Step(frame);
    EXPECT_TRUE(pointer().GetButtonHeld());
    finger.Step(4);
    EXPECT_FALSE(pointer().GetButtonHeld());
    // After n of 4 time units the finger is n/4 of the way: n = 1 gives (25, 12.5). There is no
    // move for the start and no extra one for the release.
    EXPECT_EQ(moves, (std::vector<Vec2>{{25, 12.5f}, {50, 25}, {75, 37.5f}, {100, 50}}));
    EXPECT_EQ(pointer().position(), (Vec2{100, 50}));
}

TEST_F(FingerTest, APressHoldsUntilReleasedAndANewGestureLiftsTheOldOne) {
    finger.Press(input(), {1, 1}, 0);
    // A press has no duration, so time alone does not lift it.
    finger.Step(100);
    EXPECT_TRUE(finger.pressing());
    EXPECT_TRUE(pointer().GetButtonHeld());
    finger.Tap(input(), {2, 2}, 100);
    // The press position moves to the new point, which takes a fresh press and not just a move.
    EXPECT_EQ(pointer().pressPosition(), (Vec2{2, 2}));
    finger.Release();
    finger.Release();  // nothing under way: nothing happens
    EXPECT_FALSE(pointer().GetButtonHeld());
}

}  // namespace
}  // namespace hf::test
