/*
 * Evaluates paths by a fraction from 0 to 1 that measures distance along the curve, not the index
 * of a point. Points are given in the object's local space, and results come back in world space,
 * so moving, turning or scaling the object changes them. The tests run from a straight line to a
 * bent one, then to projection, transforms and paths with no length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/spline/Spline.h"
#include "support/EngineFixture.h"
#include "support/Expect.h"

namespace hf::test {
namespace {

class SplineTest : public EngineFixture {
protected:
    SplineTest() { LoadTestScene(); }

    // Each call makes a new object, so a test can hold several paths that do not affect one
    // another.
    Spline* MakeSpline(std::vector<Vec3> points, Vec3 position = {}) {
        GameObject* go = GameObject::Create("path");
        go->transform().SetPosition(position);
        auto* s = go->AddComponent<Spline>();
        s->SetPoints(std::move(points));
        return s;
    }
};

TEST_F(SplineTest, StraightPathIsEvenlyParameterisedEvenWithUnevenPoints) {
    Spline* s = MakeSpline({{0, 0, 0}, {1, 0, 0}, {7, 0, 0}, {10, 0, 0}}, {0, 0, 5});
    EXPECT_NEAR(s->Length(), 10.0f, 1e-3f);
    ExpectNear(s->Evaluate(0), {0, 0, 5});
    // A quarter of 10 units is x = 2.5, although the points sit at 0, 1, 7 and 10; the 5 in z
    // comes from the object's position.
    ExpectNear(s->Evaluate(0.25), {2.5f, 0, 5});
    ExpectNear(s->Evaluate(0.5), {5, 0, 5});
    ExpectNear(s->Evaluate(1), {10, 0, 5});
    // Fractions outside 0 to 1 are clamped to the nearer end.
    ExpectNear(s->Evaluate(-3), {0, 0, 5});
    ExpectNear(s->Evaluate(7), {10, 0, 5});
    ExpectNear(s->EvaluateForward(0.0), {1, 0, 0});
    ExpectNear(s->EvaluateForward(0.6), {1, 0, 0});
    ExpectNear(s->EvaluateForward(1.0), {1, 0, 0});
}

TEST_F(SplineTest, BentPathPassesThroughItsPointsAtEvenArcLength) {
    // A lane with a right-angle bend and a kink.
    const std::vector<Vec3> pts{{0, 0, 0}, {0, 0, 6}, {4, 0, 6}, {4, 0, 7}, {9, 0, 12}};
    Spline* s = MakeSpline(pts);
    ExpectNear(s->Evaluate(0), pts.front());
    ExpectNear(s->Evaluate(1), pts.back());
    // Projecting a point and evaluating the result must return to it, which shows both that the
    // curve passes through the point and that the two methods agree.
    for (Vec3 p : pts) ExpectNear(s->Evaluate(s->Project(p)), p, 2e-3f);
    const float length = s->Length();
    // The straight chords add up to about 18.07, and a curve through the same points cannot be
    // shorter; 0.5 is left for approximation.
    EXPECT_GT(length, 6 + 4 + 1 + std::sqrt(50.0f) - 0.5f);

    // Equal steps of fraction are equal steps along the curve.
    const int n = 200;
    Vec3 prev = s->Evaluate(0);
    float walked = 0;
    for (int i = 1; i <= n; ++i) {
        Vec3 p = s->Evaluate(double(i) / n);
        float step = (p - prev).Length();
        // The step is a straight chord, slightly shorter than the arc where the path bends, hence
        // a tolerance of 2 percent.
        EXPECT_NEAR(step, length / n, length / n * 0.02f) << "step " << i;
        walked += step;
        prev = p;
    }
    EXPECT_NEAR(walked, length, length * 0.002f);

    // The tangent leaves along the first chord and arrives along the last.
    ExpectNear(s->EvaluateForward(0), {0, 0, 1}, 1e-2f);
    ExpectNear(s->EvaluateForward(1), Vec3{5, 0, 5}.Normalized(), 1e-2f);
}

TEST_F(SplineTest, ProjectFindsTheNearestFraction) {
    Spline* s = MakeSpline({{0, 0, 0}, {10, 0, 0}});
    // The nearest point on the line is x = 3, and 3 / 10 = 0.3; the offsets in y and z do not
    // matter.
    EXPECT_NEAR(s->Project({3, 5, 2}), 0.3, 1e-4);
    EXPECT_NEAR(s->Project({-4, 0, 0}), 0.0, 1e-9);
    EXPECT_NEAR(s->Project({14, 0, 0}), 1.0, 1e-9);
}

TEST_F(SplineTest, PointsAreLocalAndFollowTheTransform) {
    Spline* s = MakeSpline({{0, 0, 0}, {0, 0, 4}});
    ExpectNear(s->Evaluate(1), {0, 0, 4});
    s->transform().SetPosition({1, 0, 0});
    s->transform().SetEulerAngles({0, 90, 0});
    s->transform().SetLocalScale({2, 2, 2});
    // Scale makes the local (0, 0, 4) into 8, the 90 degree yaw turns +z to +x, and the position
    // adds 1, giving x = 9.
    ExpectNear(s->Evaluate(1), {9, 0, 0});
    EXPECT_NEAR(s->Length(), 8.0f, 1e-3f);
    ExpectNear(s->EvaluateForward(0.5), {1, 0, 0});
    // Changing one point must also refresh whatever was worked out from the old ones: 1 * 2 + 1 =
    // 3.
    s->SetPoint(1, {0, 0, 1});
    ExpectNear(s->Evaluate(1), {3, 0, 0});
}

TEST_F(SplineTest, DegeneratePathsAreSafe) {
    // With no points the path collapses to the object's own position, and forward falls back to
    // +z.
    Spline* none = MakeSpline({}, {2, 0, 0});
    ExpectNear(none->Evaluate(0.5), {2, 0, 0});
    EXPECT_EQ(none->Length(), 0.0f);
    EXPECT_EQ(none->Project({5, 5, 5}), 0.0);
    ExpectNear(none->EvaluateForward(0.5), {0, 0, 1});
    Spline* one = MakeSpline({{1, 1, 1}, {1, 1, 1}});
    ExpectNear(one->Evaluate(0.7), {1, 1, 1});
    EXPECT_EQ(one->Length(), 0.0f);
    // Repeated points add no length and must not upset the even spacing: the path is 2 long and
    // its middle is at z = 1.
    Spline* dup = MakeSpline({{0, 0, 0}, {0, 0, 0}, {0, 0, 2}, {0, 0, 2}});
    EXPECT_NEAR(dup->Length(), 2.0f, 1e-4f);
    ExpectNear(dup->Evaluate(0.5), {0, 0, 1});
}

}  // namespace
}  // namespace hf::test
