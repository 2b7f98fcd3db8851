/*
 * Checks that a camera's mappings between world and screen agree with each other, in perspective
 * and in orthographic view. Points are projected to pixels and brought back through rays and
 * through the inverse mapping, then compared with the projection and view matrices. The later
 * tests cover which camera counts as the main one and how a viewport picks its camera, including
 * when there is none.
 */
#include "platform/camera/Camera.h"

#include "platform/camera/CameraViewport.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/Expect.h"

namespace hf::test {
namespace {

/// Clip-space point of a world point, divided by w.
Vec3 Ndc(const Camera& cam, Vec3 world) {
    // MultiplyPoint leaves out the division by w, so w is worked out by hand from the matrix's
    // last row. The first index of m is the column and the second the row.
    Mat4 m = cam.ProjectionMatrix() * cam.ViewMatrix();
    Vec3 p = m.MultiplyPoint(world);
    float w = m.m[0][3] * world.x + m.m[1][3] * world.y + m.m[2][3] * world.z + m.m[3][3];
    return p / w;
}

class CameraTest : public EngineFixture {
protected:
    // The camera stands 10 up and 10 back and looks down at the origin, so the origin lies at the
    // centre of the screen at a depth of sqrt(200), about 14.14.
    CameraTest() {
        LoadTestScene();
        cam = GameObject::Create("camera")->AddComponent<Camera>();
        cam->transform().SetPosition({0, 10, -10});
        cam->transform().LookAt({0, 0, 0});
        cam->screenSize = {1080, 1920};
    }
    Camera* cam;
};

TEST_F(CameraTest, WorldToScreenAndBackThroughARayRoundTrips) {
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{2, 0, 3}, Vec3{-3, 1, -1}, Vec3{1.5f, 4, 8}}) {
            SCOPED_TRACE(testing::Message() << (ortho ? "ortho " : "persp ") << p.x << "," << p.y << "," << p.z);
            Vec3 s = cam->WorldToScreenPoint(p);
            ASSERT_GT(s.z, 0);
            PointerRay ray = cam->ScreenPointToRay({s.x, s.y});
            EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
            // The dot product gives the distance along the ray only because the direction has
            // length 1, as checked just above. The point found at that distance has to be the one
            // projected.
            float along = Dot(p - ray.origin, ray.direction);
            ExpectNear(ray.At(along), p);
            ExpectNear(cam->ScreenToWorldPoint(s), p);
        }
    }
}

TEST_F(CameraTest, ScreenCentreLooksAlongForwardAndPointsBehindHaveNoScreenPosition) {
    Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 540, 1e-2f);
    EXPECT_NEAR(centre.y, 960, 1e-2f);
    EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-3f);
    ExpectNear(cam->ScreenPointToRay({540, 960}).direction, cam->transform().forward());
    // This point lies on the line of sight but behind the camera. Its negative z marks it as not
    // visible, and x stays 0 so that no mirrored position is mistaken for a real one.
    Vec3 behind = cam->WorldToScreenPoint({0, 20, -20});
    EXPECT_LT(behind.z, 0);
    EXPECT_EQ(behind.x, 0);
    // Up on the screen is up in the world: a higher point is higher on the screen.
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, centre.y);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, centre.x);
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenMapping) {
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        Vec3 p{2, 1, 3};
        Vec3 ndc = Ndc(*cam, p);
        Vec3 s = cam->WorldToScreenPoint(p);
        // Maps the range -1 to 1 onto pixels: 0 becomes 540 across and 960 up. Neither axis is
        // flipped.
        EXPECT_NEAR((ndc.x + 1) / 2 * 1080, s.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1) / 2 * 1920, s.y, 1e-2f);
        Vec3 f = cam->transform().forward(), eye = cam->transform().position();
        // Depth runs from -1 on the near plane to 1 on the far plane, in both projections.
        EXPECT_NEAR(Ndc(*cam, eye + f * cam->nearClipPlane).z, -1, 1e-4f);
        EXPECT_NEAR(Ndc(*cam, eye + f * cam->farClipPlane).z, 1, 1e-3f);
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
    EXPECT_EQ(Camera::main(), cam);
    auto* tagged = GameObject::Create("main")->AddComponent<Camera>();
    tagged->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // A disabled camera is passed over even when it carries the tag, and the untagged one takes
    // its place. With that one's object inactive too, the result is null.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), cam);
    cam->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ViewportFollowsTheMainCameraOrThePinnedOneAndHasNoWorldWithout) {
    CameraViewport viewport;
    Vec2 screen{1080, 1920};
    EXPECT_EQ(viewport.current(), cam);
    EXPECT_EQ(viewport.WorldToScreenPoint({2, 0, 3}, screen), cam->WorldToScreenPoint({2, 0, 3}, screen));

    auto* other = GameObject::Create("other")->AddComponent<Camera>();
    viewport.camera = other;
    EXPECT_EQ(viewport.current(), other);
    // Destruction waits for the end of the frame, so a frame has to run before the viewport can
    // notice it.
    Destroy(&other->gameObject());
    Run(1);
    EXPECT_EQ(viewport.current(), nullptr);  // a pinned camera that is gone is not replaced
    PointerRay ray = viewport.ScreenPointToRay({10, 10}, screen);
    // Without a camera the ray has no direction and meets no plane, and a projected point counts
    // as behind, so callers need no separate null check.
    EXPECT_EQ(ray.direction, Vec3{});
    EXPECT_FALSE(ray.IntersectHorizontalPlane(0));
    EXPECT_LT(viewport.WorldToScreenPoint({}, screen).z, 0);
}

}  // namespace
}  // namespace hf::test
