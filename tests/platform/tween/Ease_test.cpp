/*
 * Checks the easing formulas and the keyed curves that map a time to a progress value. The ease
 * tests compare Evaluate with a table of known points, then probe the ends, the clamping and the
 * overshoot argument. The curve tests build small key lists and sample between, on and outside the
 * keys. No state is shared, so the tests can run in any order.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/tween/Curve.h"

namespace hf {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Reference values of Penner's equations (Back with overshoot 1.70158, Elastic period 0.3 / 0.45).
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(Ease, MatchesReferenceValues) {
    for (const EaseCase& c : kCases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " t " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    // Walks the enum by number, so the eases must be numbered from 0 without gaps, and one placed
    // after InOutBounce would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5f) << i;
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5f) << i;
        // Compared exactly, because an input outside 0..1 must give the very result of the nearer
        // end.
        EXPECT_EQ(Evaluate(e, -3), Evaluate(e, 0)) << i;
        EXPECT_EQ(Evaluate(e, 7), Evaluate(e, 1)) << i;
    }
}

TEST(Ease, BackOvershootIsAParameter) {
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0, 0), 0.875f, 1e-6f);  // no overshoot: out-cubic
    // At t 0.5 OutBack is 0.875 + 0.125 * overshoot: 1.25 for 3, against about 1.088 for the
    // default.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.5f, 3, 0), Evaluate(Ease::OutBack, 0.5f));
}

TEST(Curve, LinearInterpolatesAndClampsOutsideItsKeys) {
    Curve c({{1, 10}, {0, 0}, {2, 0}}, Curve::Interpolation::Linear);  // unsorted on purpose
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 5);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 5);
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    // Outside the keys the nearest end key's value holds; both ends are 0 here. A curve without
    // keys gives 0 too.
    EXPECT_FLOAT_EQ(c.Evaluate(9), 0);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.5f), 0);
}

TEST(Curve, SmoothPassesThroughKeysWithFlatEnds) {
    Curve c = Curve::EaseInOut01();
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(c.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep
    Curve three({{0, 0}, {0.5f, 1}, {1, 0}});
    EXPECT_FLOAT_EQ(three.Evaluate(0.5f), 1);
    // 0.45 is 0.9 of the way to the middle key, where smoothstep gives 0.972; a straight line
    // would reach just 0.9.
    EXPECT_GT(three.Evaluate(0.45f), 0.9f);  // flat top: the middle key has slope 0 here
}

TEST(Curve, KeysAtOneTimeMakeAStepAndBadKeysAreDropped) {
    // NaN compares false with everything and so cannot be sorted by time; that key is dropped and
    // four remain. The two keys at 0.5 both stay, and at exactly 0.5 the later one wins.
    Curve step({{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}, {std::numeric_limits<float>::quiet_NaN(), 3}},
               Curve::Interpolation::Linear);
    EXPECT_EQ(step.keys().size(), 4u);
    EXPECT_FLOAT_EQ(step.Evaluate(0.49f), 0);
    EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 1);
}

}  // namespace
}  // namespace hf
