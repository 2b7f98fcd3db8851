/*
 * Runs a camera whose pose is driven by competing virtual views, and checks which view wins and
 * how the picture gets there. The tests change priority, activity or targets and then run frames,
 * in which the brain picks up the change and moves its own transform. A default frame lasts 0.02
 * s, so frame counts translate into positions along the blend. A new blend starts from the pose
 * the camera has at that moment, which keeps interrupted switches smooth.
 */
#include "platform/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

// Sets up a scene with one camera object that carries the brain. `brain` is a plain pointer into
// that scene, so a test that loads another scene has to set it again.
class CameraBrainTest : public EngineFixture {
protected:
    CameraBrainTest() {
        LoadTestScene();
        auto* go = GameObject::Create("camera");
        go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        // With a length of 1 s, the seconds since a switch equal the progress of the blend.
        brain->blendTime = 1;
    }
    VirtualCamera* View(const char* name, int priority, Vec3 position) {
        auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->transform().SetPosition(position);
        return v;
    }
    Vec3 CameraPosition() const { return brain->transform().position(); }

    CameraBrain* brain;
};

TEST_F(CameraBrainTest, ShowsTheHighestPriorityAndTheLatestEnabledOnTies) {
    auto* low = View("low", 5, {0, 0, 0});
    auto* high = View("high", 20, {10, 0, 0});
    Run(1);
    EXPECT_EQ(brain->liveCamera(), high);
    EXPECT_EQ(CameraPosition(), (Vec3{10, 0, 0}));  // the first view is cut to, not blended
    EXPECT_FALSE(brain->IsBlending());

    auto* tie = View("tie", 20, {0, 5, 0});
    Run(1);
    EXPECT_EQ(brain->liveCamera(), tie);
    // Both calls happen between two frames, so the change has to count even though no frame ever
    // sees the view disabled.
    high->SetEnabled(false);
    high->SetEnabled(true);  // enabled again: now the latest of the two
    Run(1);
    EXPECT_EQ(brain->liveCamera(), high);
    high->gameObject().SetActive(false);
    tie->SetEnabled(false);
    Run(1);
    EXPECT_EQ(brain->liveCamera(), low);
}

TEST_F(CameraBrainTest, SwitchBlendsWithAnEaseInOutAndEndsOnTheNewView) {
    auto* a = View("a", 10, {0, 0, 0});
    auto* b = View("b", 5, {8, 0, 0});
    Run(1);
    a->SetEnabled(false);  // b takes over
    Run(13);               // 0.26 s: an ease in-out lags behind a linear move
    EXPECT_EQ(brain->liveCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(CameraPosition().x, 0);
    // A linear move would be at 0.26 * 8 = 2.08 by now.
    EXPECT_LT(CameraPosition().x, 0.26f * 8);
    Run(12);  // 0.5 s: halfway
    EXPECT_NEAR(CameraPosition().x, 4, 0.05f);
    RunSeconds(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), (Vec3{8, 0, 0}));
}

TEST_F(CameraBrainTest, SwitchDuringABlendStartsFromWhereTheCameraIs) {
    auto* a = View("a", 10, {0, 0, 0});
    View("b", 5, {8, 0, 0});
    Run(1);
    a->SetEnabled(false);
    Run(25);
    float mid = CameraPosition().x;
    a->SetEnabled(true);
    Run(1);
    // The camera is near x = 4, halfway; a blend that started from view b itself would put it near
    // 8.
    EXPECT_NEAR(CameraPosition().x, mid, 0.05f);  // no jump back
    RunSeconds(1.1f);
    EXPECT_EQ(CameraPosition(), (Vec3{0, 0, 0}));
}

TEST_F(CameraBrainTest, FollowsWithOffsetAndDampingAndLooksAtItsTarget) {
    auto* target = GameObject::Create("target");
    auto* v = View("follow", 10, {});
    v->follow = target;
    v->lookAt = target;
    v->followOffset = {0, 5, -5};
    v->damping = 0.5f;
    Run(1);
    EXPECT_EQ(CameraPosition(), (Vec3{0, 5, -5}));  // the first frame shown snaps
    Vec3 f = brain->transform().forward();
    // Looking from (0, 5, -5) to the origin gives (0, -5, 5) / sqrt(50), so both parts are about
    // 0.707 in size.
    EXPECT_NEAR(f.y, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-4f);

    target->transform().SetPosition({4, 0, 0});
    RunSeconds(0.5f);  // one damping time: about 63% of the way
    EXPECT_NEAR(CameraPosition().x, 4 * (1 - std::exp(-1.0f)), 0.05f);
    RunSeconds(5);
    // Ten more damping times shrink the remaining 1.47 to less than 0.0001.
    EXPECT_NEAR(CameraPosition().x, 4, 1e-3f);

    Destroy(target);
    Run(2);  // a destroyed target leaves the view where it was
    EXPECT_NEAR(CameraPosition().x, 4, 1e-3f);
}

TEST_F(CameraBrainTest, NoiseShakesAroundThePoseDeterministicallyAndStopsAtZeroGain) {
    auto* v = View("v", 10, {1, 2, 3});
    v->noiseGain = 2;
    auto sample = [&] {
        std::vector<Vec3> out;
        for (int i = 0; i < 50; ++i) {
            Run(1);
            out.push_back(CameraPosition());
        }
        return out;
    };
    auto first = sample();
    float maxShift = 0, moved = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        maxShift = std::max(maxShift, Distance(first[i], {1, 2, 3}));
        if (i > 0) moved = std::max(moved, Distance(first[i], first[i - 1]));
    }
    EXPECT_GT(maxShift, 0.01f);
    // Gain 2 times 0.1 on each axis, taken along the diagonal of that cube: about 0.346, plus a
    // little for rounding.
    EXPECT_LE(maxShift, 2 * 0.1f * std::sqrt(3.0f) + 1e-4f);
    EXPECT_LT(moved, 0.2f);  // smooth: no jumps between frames

    v->noiseGain = 0;
    Run(1);
    EXPECT_EQ(CameraPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(brain->transform().rotation(), v->transform().rotation());

    // The same seed and time give the same shake.
    LoadTestScene();
    auto* go = GameObject::Create("camera");
    // The old brain went away with its scene. `sample` reads the member through the fixture, so it
    // follows the new one.
    brain = go->AddComponent<CameraBrain>();
    View("v", 10, {1, 2, 3})->noiseGain = 2;
    EXPECT_EQ(sample(), first);
}

}  // namespace
}  // namespace hf::test
