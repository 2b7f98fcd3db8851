/*
 * Checks layout arithmetic in three stages: the scale factor for a screen size, the placement of a
 * rect inside its parent, and a live canvas tree where both combine with local scale. The first
 * two are tables run through static functions without an engine; the last reads rects back in
 * screen pixels, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

// Allows a thousandth of difference per field, since products of anchors, pivots and scales carry
// float rounding.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct ScalerCase {
    Vec2 screen;
    float match;
    float expected;
};

TEST(CanvasScalerTest, ScaleFollowsTheScreenAgainstTheReferenceResolution) {
    // The expected factor is (width / 1125)^(1 - match) * (height / 2436)^match: for 1080 x 1920
    // at 0.5, sqrt(0.96 * 0.788177) = 0.869856. A zero width would make that product 0, but the
    // degenerate row expects 1.
    const ScalerCase cases[] = {
        {{1125, 2436}, 0.5f, 1},  // the reference screen
        {{2250, 4872}, 0.5f, 2},  // twice as large both ways
        {{562.5f, 1218}, 0.5f, 0.5f},
        {{1080, 1920}, 0.5f, 0.869856f},  // geometric blend of 0.96 and 0.788177
        {{1080, 1920}, 0.0f, 0.96f},      // width only
        {{1080, 1920}, 1.0f, 0.788177f},  // height only
        {{2436, 1125}, 0.5f, 1},          // landscape: the two ratios cancel
        {{0, 1920}, 0.5f, 1},             // degenerate screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y << " match " << c.match);
        EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize(c.screen, {1125, 2436}, c.match), c.expected, 1e-5f);
    }
}

struct LayoutCase {
    const char* name;
    Rect parent;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
};

TEST(RectTransformTest, LayoutPlacesTheRectFromAnchorsPivotPositionAndSize) {
    // Width is the anchor span plus size.x, so a negative size leaves a margin when the anchors
    // are apart. The left edge is the anchor point plus position minus pivot times width. For
    // "stretched with margins": 1000 - 20 = 980, then 500 - 0.5 * 980 = 10.
    const Rect p{0, 0, 1000, 500};
    const LayoutCase cases[] = {
        {"centred", p, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {450, 200, 100, 100}},
        {"bottom-left corner", p, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
        {"stretched", p, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1000, 500}},
        {"stretched with margins", p, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 980, 460}},
        {"top-right corner, inset", p, {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {945, 445, 50, 50}},
        {"top bar", p, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {0, 420, 1000, 80}},
        {"offset parent",
         {100, 200, 1000, 500},
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {30, 40},
         {110, 220, 30, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(RectTransform::Layout(c.parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size),
                   c.expected);
    }
}

class CanvasLayoutTest : public EngineFixture {};

TEST_F(CanvasLayoutTest, NestedRectsMapToScreenPixelsThroughTheCanvasScaleAndLocalScale) {
    LoadTestScene();
    engine->input().SetScreenSize({2250, 4872});  // scale factor 2
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();

    auto* panel = GameObject::Create("Panel", canvasObject)->AddComponent<RectTransform>();
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->sizeDelta = {-100, -100};  // 50 units of margin all round

    auto* badgeObject = GameObject::Create("Badge", &panel->gameObject());
    auto* badge = badgeObject->AddComponent<RectTransform>();
    badge->anchorMin = badge->anchorMax = badge->pivot = {1, 1};
    badge->anchoredPosition = {-10, -10};
    badge->sizeDelta = {200, 100};
    badgeObject->transform().SetLocalScale({0.5f, 0.5f, 1});

    // A plain child without RectTransform fills its parent.
    auto* filler = GameObject::Create("Filler", badgeObject);

    // The canvas is 1125 x 2436 units; less 100 each way and doubled, 2050 x 4672 pixels.
    ExpectRect(panel->screenRect(), {100, 100, 2050, 4672});
    // The pivot sits at (1075 - 10, 2386 - 10) = (1065, 2376) units, or (2130, 4752) pixels. Local
    // scale halves the size and the canvas doubles it, so the corner is (2130 - 200, 4752 - 100).
    ExpectRect(badge->screenRect(), {1930, 4652, 200, 100});  // scaled around its top-right pivot
    ExpectRect(RectTransform::ScreenRectOf(*filler), badge->screenRect());
    ExpectRect(panel->rect(), {-512.5f, -1168, 1025, 2336});  // canvas units, around the pivot

    canvasObject->GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    EXPECT_EQ(panel->screenRect(), Rect{});  // not on the screen
}

}  // namespace
}  // namespace hf::test
