/*
 * Checks what game code reads from the pointer in each frame, and how a perspective camera maps
 * between screen and world. Events fed between frames are gathered and reported by the next frame:
 * button edges and movement last for that one frame, while the held state and the position
 * persist. The camera tests need no engine and call the viewport directly.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/PerspectiveViewport.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

class PointerTest : public EngineFixture {
protected:
    Input& input() { return engine->input(); }
    const Pointer& pointer() { return engine->input().pointer(); }
};

TEST_F(PointerTest, PressAndReleaseAreReportedByTheNextFrameOnly) {
    input().PointerDown({10, 20});
    EXPECT_FALSE(pointer().GetButtonDown());  // fed between frames: the next frame reports it
    Run(1);
    EXPECT_TRUE(pointer().GetButtonDown());
    EXPECT_TRUE(pointer().GetButtonHeld());
    Run(1);
    EXPECT_FALSE(pointer().GetButtonDown());
    EXPECT_TRUE(pointer().GetButtonHeld());

    // The same pattern for the release: the edge shows in one frame and is gone in the next.
    input().PointerUp({10, 20});
    Run(1);
    EXPECT_TRUE(pointer().GetButtonUp());
    EXPECT_FALSE(pointer().GetButtonHeld());
    Run(1);
    EXPECT_FALSE(pointer().GetButtonUp());
}

TEST_F(PointerTest, QuickTapBetweenTwoFramesReportsBothEdges) {
    input().PointerDown({5, 5});
    input().PointerUp({5, 5});
    Run(1);
    // Both edges appear in a single frame although the button is already up again. Reporting just
    // the final state would lose the tap.
    EXPECT_TRUE(pointer().GetButtonDown());
    EXPECT_TRUE(pointer().GetButtonUp());
    EXPECT_FALSE(pointer().GetButtonHeld());
    input().PointerUp({5, 5});  // a release without a press is ignored
    Run(1);
    EXPECT_FALSE(pointer().GetButtonUp());
}

TEST_F(PointerTest, DeltaIsTheMovementReportedByThisFrame) {
    input().PointerDown({0, 0});
    Run(1);
    input().PointerMove({10, 0});
    input().PointerMove({30, 5});
    Run(1);
    // The two moves are summed, 10 + 20 across and 0 + 5 up, rather than the last one alone being
    // reported.
    EXPECT_EQ(pointer().delta(), (Vec2{30, 5}));
    EXPECT_EQ(pointer().position(), (Vec2{30, 5}));
    EXPECT_EQ(pointer().pressPosition(), (Vec2{0, 0}));
    // A frame without moves resets the delta.
    Run(1);
    EXPECT_EQ(pointer().delta(), (Vec2{0, 0}));
}

TEST_F(PointerTest, BadScreenSizeIsLoggedAndIgnored) {
    // Has to exist before the call whose message it is to catch.
    LogCapture log;
    input().SetScreenSize({0, 100});
    // A zero width is refused as a whole, so the earlier size stays, height included.
    EXPECT_EQ(input().screenSize(), (Vec2{1125, 2436}));
    EXPECT_TRUE(log.Contains("ignored screen size"));
}

TEST(PerspectiveViewportTest, ScreenPointsAndWorldPointsMapBothWays) {
    PerspectiveViewport camera;  // at the origin looking along +Z
    // At 90 degrees the view reaches 1 up at distance 1. The screen is twice as wide as high, so
    // it reaches 2 to the side.
    camera.fieldOfView = 90;
    const Vec2 screen{200, 100};
    PointerRay centre = camera.ScreenPointToRay({100, 50}, screen);
    EXPECT_NEAR(centre.direction.z, 1, 1e-6f);
    PointerRay corner = camera.ScreenPointToRay({200, 100}, screen);  // top right: (aspect, 1, 1)
    Vec3 expected = Vec3{2, 1, 1}.Normalized();
    EXPECT_NEAR(corner.direction.x, expected.x, 1e-5f);
    EXPECT_NEAR(corner.direction.y, expected.y, 1e-5f);
    EXPECT_NEAR(corner.direction.z, expected.z, 1e-5f);
    // The reverse of the corner ray: (2, 1, 1) comes back as the pixel (200, 100), with the depth
    // 1 in z.
    Vec3 back = camera.WorldToScreenPoint({2, 1, 1}, screen);
    EXPECT_NEAR(back.x, 200, 1e-3f);
    EXPECT_NEAR(back.y, 100, 1e-3f);
    EXPECT_NEAR(back.z, 1, 1e-5f);
    // The z value is the sign to test for points behind the camera; x and y are not checked here.
    EXPECT_LE(camera.WorldToScreenPoint({0, 0, -1}, screen).z, 0);  // behind the camera
}

}  // namespace
}  // namespace hf::test
