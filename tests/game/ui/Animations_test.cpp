/*
 * Plays the pulse and the bobbing animation frame by frame on a single object and checks the
 * transform each frame leaves behind. Scale tests get their component from Make, which applies the
 * test's options while the scene is still being built, so they are in place before the component
 * is enabled. Most then start the pulse themselves and step time by 0.01 s, fine enough to look
 * inside a phase of 0.1 s. The bobbing test runs one long sequence and collects its extremes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ui/ScaleAnimation.h"
#include "game/ui/UpDownAnimation.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

class ScaleAnimationTest : public EngineFixture {
protected:
    // A linear pulse of 0.1 s per phase from scale 1 to 2 and back, asked for by the test.
    ScaleAnimation* Make(std::function<void(ScaleAnimation&)> configure = {}) {
        ScaleAnimation* anim = nullptr;
        LoadTestScene([&](Scene&) {
            anim = GameObject::Create("Button")->AddComponent<ScaleAnimation>();
            anim->AnimCurve = Curve::Linear01();
            anim->AnimTime = 0.1f;
            anim->scaleValue = {1, 1, 1};
            if (configure) configure(*anim);
        });
        return anim;
    }
    static float X(ScaleAnimation* a) { return a->transform().localScale().x; }
};

TEST_F(ScaleAnimationTest, OnePulseGoesOutAndBack) {
    ScaleAnimation* a = Make();
    a->StartScaleAnim();
    EXPECT_TRUE(a->onAnim);
    float peak = 0;
    // A full pulse takes 0.2 s, or about 20 frames, so 40 frames are ample and still stop a pulse
    // that never ends.
    for (int i = 0; i < 40 && a->onAnim; ++i) {
        Run(1, 0.01f);
        peak = std::max(peak, X(a));
    }
    EXPECT_NEAR(peak, 2, 1e-4f);
    EXPECT_FALSE(a->onAnim);
    EXPECT_NEAR(X(a), 1, 1e-4f);
}

TEST_F(ScaleAnimationTest, RequestDuringAPulseIsIgnored) {
    ScaleAnimation* a = Make([](ScaleAnimation& s) { s.AnimDelay = 0.05f; });
    a->StartScaleAnim();
    // Of this 0.1 s the delay takes 0.05 s, which leaves the outward phase half done at a scale
    // near 1.5. A restart would therefore show in the scale at once.
    RunSeconds(0.1f, 0.01f);
    float x = X(a);
    a->StartScaleAnim();  // would snap back to 1 and wait the delay again
    EXPECT_FLOAT_EQ(X(a), x);
    RunSeconds(0.3f, 0.01f);
    EXPECT_FALSE(a->onAnim);
}

TEST_F(ScaleAnimationTest, LoopingPulseRestartsRightAfterTheBackPhase) {
    ScaleAnimation* a = Make([](ScaleAnimation& s) { s.looping = true; });
    a->StartScaleAnim();
    // 100 frames are 1 s, about five round trips, so the check covers several restarts; onAnim may
    // not drop for even one frame between them.
    for (int i = 0; i < 100; ++i) {
        Run(1, 0.01f);
        ASSERT_TRUE(a->onAnim) << "frame " << i;
    }
}

TEST_F(ScaleAnimationTest, ZeroTimeEndsRightAfterTheDelay) {
    ScaleAnimation* a = Make([](ScaleAnimation& s) {
        s.AnimTime = 0;
        s.AnimDelay = 0.05f;
    });
    a->StartScaleAnim();
    // The checks sit on both sides of the 0.05 s delay: at 0.04 s the pulse is still pending, at
    // 0.06 s it has ended without changing the scale.
    RunSeconds(0.04f, 0.01f);
    EXPECT_TRUE(a->onAnim);
    RunSeconds(0.02f, 0.01f);
    EXPECT_FALSE(a->onAnim);
    EXPECT_FLOAT_EQ(X(a), 1);
}

TEST_F(ScaleAnimationTest, StartsByItselfOnEnable) {
    ScaleAnimation* a = Make([](ScaleAnimation& s) { s.onEnable = true; });
    EXPECT_TRUE(a->onAnim);
}

TEST_F(ScaleAnimationTest, DisablingStopsAtTheRestScale) {
    ScaleAnimation* a = Make([](ScaleAnimation& s) { s.transform().SetLocalScale({3, 3, 3}); s.shouldSaveStartScale = true; });
    Run(1);  // Start records 3
    EXPECT_FLOAT_EQ(a->StartScale().x, 3);
    a->StartScaleAnim();
    // Stops in the middle of the outward phase, where the scale is away from 3, so the return to
    // the rest scale is a real change.
    Run(5, 0.01f);
    a->SetEnabled(false);
    EXPECT_FALSE(a->onAnim);
    EXPECT_FLOAT_EQ(X(a), 3);
    Run(20, 0.01f);
    EXPECT_FLOAT_EQ(X(a), 3);
}

TEST_F(ScaleAnimationTest, StartScaleIsRecordedAfterTheFirstPulseHasSetTheScale) {
    ScaleAnimation* a = Make([](ScaleAnimation& s) {
        s.transform().SetLocalScale({3, 3, 3});
        s.onAwake = true;
        s.shouldSaveStartScale = true;
        // The delay outlasts the one frame run below, so the scale is seen before the pulse begins
        // to move it.
        s.AnimDelay = 0.1f;
    });
    Run(1);
    // The pulse set the unrecorded (zero) rest scale first; that is what got recorded.
    EXPECT_EQ(a->StartScale(), Vec3::Zero());
    EXPECT_TRUE(a->onAnim);
    EXPECT_FLOAT_EQ(X(a), 0);
}

class UpDownAnimationTest : public EngineFixture {};

TEST_F(UpDownAnimationTest, BobsBetweenStartAndTheOffsetAlongItsAxis) {
    UpDownAnimation* a = nullptr;
    LoadTestScene([&](Scene&) {
        auto* go = GameObject::Create("Coin");
        go->transform().SetLocalPosition({1, 5, 2});
        a = go->AddComponent<UpDownAnimation>();
        a->curve = Curve::Linear01();
        a->valuePositionY = 2;
        a->axes = UpDownAnimation::Axes::y;
    });
    EXPECT_GE(a->delay(), 0);
    EXPECT_LE(a->delay(), 0.3f);
    float low = 5, high = 5;
    int tops = 0;
    bool wasTop = false;
    for (int i = 0; i < 300; ++i) {
        Run(1);
        Vec3 p = a->transform().localPosition();
        ASSERT_FLOAT_EQ(p.x, 1);
        ASSERT_FLOAT_EQ(p.z, 2);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
        // A top is counted only on the frame that enters it, so resting there for several frames
        // counts once. The range runs from 5 to 5 + 2 = 7, and 6.999 allows for rounding.
        bool top = p.y > 6.999f;
        if (top && !wasTop) ++tops;
        wasTop = top;
    }
    EXPECT_NEAR(low, 5, 1e-4f);
    EXPECT_NEAR(high, 7, 1e-4f);
    EXPECT_GE(tops, 5);  // 6 s of 1 s round trips after the first two delays
    EXPECT_EQ(a->delay(), 0);

    a->SetEnabled(false);
    Vec3 held = a->transform().localPosition();
    // Without the component enabled, 30 more frames must not move the object from where it was
    // stopped.
    Run(30);
    EXPECT_EQ(a->transform().localPosition(), held);
}

}  // namespace
}  // namespace hf::test
