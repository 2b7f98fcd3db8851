/*
 * Moves a follower along a straight path of 10 units and compares its position with speed times
 * elapsed time. The fixture creates the path and records each arrival as a word in a shared list,
 * so the tests can check how often and at which end an event fired. Run advances whole frames of
 * 0.02 s and RunSeconds a span of time, so the expected numbers come from counting frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/spline/SplineFollower.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ::testing::ElementsAre;

class SplineFollowerTest : public EngineFixture {
protected:
    SplineFollowerTest() {
        LoadTestScene();
        lane = GameObject::Create("lane")->AddComponent<Spline>();
        lane->SetPoints({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
    }
    // The handlers capture this and write to events, so the engine is ended here, while events
    // still exists; members are destroyed after this body.
    ~SplineFollowerTest() override { engine.reset(); }

    SplineFollower* MakeWalker(SplineDirection dir, double start, float speed = 2) {
        auto* f = GameObject::Create("walker")->AddComponent<SplineFollower>();
        f->spline = lane;
        f->direction = dir;
        f->startFraction = start;
        f->speed = speed;
        f->onBeginReached.Connect([this] { events.push_back("begin"); });
        f->onEndReached.Connect([this] { events.push_back("end"); });
        return f;
    }

    Spline* lane = nullptr;
    std::vector<std::string> events;
};

TEST_F(SplineFollowerTest, WalksAtSpeedAndReportsTheEndOnce) {
    SplineFollower* f = MakeWalker(SplineDirection::Forward, 0);
    Run(1);  // starts at fraction 0, then moves 2 * 0.02
    EXPECT_NEAR(f->GetPercent(), 0.004, 1e-6);
    // Two seconds at speed 2 add 4 units to the 0.04 of the first frame, giving 4.04.
    RunSeconds(2.0f);
    EXPECT_NEAR(f->transform().position().z, 4.04f, 1e-3f);
    EXPECT_NEAR(Dot(f->transform().forward(), {0, 0, 1}), 1.0f, 1e-4f);
    // 4.04 + 5.76 = 9.80, still short of the end. The next 0.2 s would add 0.4, so the walker
    // passes 10 and is held at fraction 1.
    RunSeconds(2.88f);  // 10 units at 2 per second take 5 s
    EXPECT_TRUE(events.empty());
    RunSeconds(0.2f);
    EXPECT_EQ(f->GetPercent(), 1.0);
    EXPECT_THAT(events, ElementsAre("end"));
    RunSeconds(1.0f);
    EXPECT_THAT(events, ElementsAre("end"));
    EXPECT_NEAR(f->transform().position().z, 10.0f, 1e-4f);
}

TEST_F(SplineFollowerTest, BackwardFromTheEndFacesBackAndReportsTheBeginning) {
    SplineFollower* f = MakeWalker(SplineDirection::Backward, 1, 5);
    Run(1);
    EXPECT_NEAR(f->transform().position().z, 9.9f, 1e-4f);
    EXPECT_NEAR(Dot(f->transform().forward(), {0, 0, -1}), 1.0f, 1e-4f);
    // 9.9 - 1.9 * 5 = 0.4 units remain, and the following 0.2 s cover up to 1.0, enough to arrive.
    RunSeconds(1.9f);
    EXPECT_TRUE(events.empty());  // leaving the end it started on is no arrival
    RunSeconds(0.2f);
    EXPECT_THAT(events, ElementsAre("begin"));
    EXPECT_EQ(f->GetPercent(), 0.0);
}

TEST_F(SplineFollowerTest, MultiplierTimeScaleAndFollowSwitchGovernMotion) {
    SplineFollower* f = MakeWalker(SplineDirection::Forward, 0.5, 1);
    f->speedMultiplier = 2;
    Run(10);
    // Ten frames at an effective speed of 2 cover 0.4 of the 10 units, taking the fraction from
    // 0.5 to 0.54.
    EXPECT_NEAR(f->GetPercent(), 0.5 + 10 * 0.02 * 2 / 10.0, 1e-6);
    engine->time().timeScale = 0;
    Run(10);
    EXPECT_NEAR(f->GetPercent(), 0.54, 1e-6);
    engine->time().timeScale = 1;
    f->follow = false;
    Run(10);
    EXPECT_NEAR(f->GetPercent(), 0.54, 1e-6);
}

TEST_F(SplineFollowerTest, SetPercentPlacesAtOnceAndAReturnToTheEndReportsAgain) {
    SplineFollower* f = MakeWalker(SplineDirection::Forward, 0.95, 10);
    // From 9.5 each frame adds 0.2: 9.7, 9.9, then the end on the third.
    Run(3);
    EXPECT_THAT(events, ElementsAre("end"));
    f->SetPercent(0.5);
    EXPECT_NEAR(f->transform().position().z, 5.0f, 1e-4f);
    // Half the path is 5 units, or 25 frames at 0.2; going back with SetPercent has armed the end
    // event again.
    Run(30);
    EXPECT_THAT(events, ElementsAre("end", "end"));
}

TEST_F(SplineFollowerTest, AFollowerWhosePathIsGoneStaysPut) {
    SplineFollower* f = MakeWalker(SplineDirection::Forward, 0);
    Run(10);
    engine->Destroy(&lane->gameObject());
    Run(1);
    EXPECT_FALSE(f->spline);
    Vec3 at = f->transform().position();
    // Eleven steps of 0.04, not ten: the walker still moves in the frame after Destroy is called,
    // and the path reference reads as empty once that frame is over.
    EXPECT_NEAR(at.z, 11 * 0.04f, 1e-4f);
    Run(5);
    EXPECT_EQ(f->transform().position(), at);
}

}  // namespace
}  // namespace hf::test
