// The page's safe area as the game's insets: the parts of the notch and home bar that reach the
// letterboxed canvas, in the phone's pixels.
#include <gtest/gtest.h>

#include "app/SafeInsets.h"

namespace app {
namespace {

constexpr hf::Vec2 kPhone{1125, 2436};

struct Case {
    const char* what;
    PageGeometry page;
    std::array<int, 4> insets;
};

TEST(SafeInsetsTest, TheInsetsThatReachTheCanvasInThePhonesPixels) {
    const Case cases[] = {
        {"a canvas filling a notched phone's viewport", {0, 47, 0, 34, 0, 0, 390, 845, 390, 845}, {0, 136, 0, 99}},
        {"no insets", {0, 0, 0, 0, 0, 0, 390, 845, 390, 845}, {0, 0, 0, 0}},
        // Bars of 27.5 above and below: only 19.5 and 6.5 CSS pixels reach the canvas.
        {"a taller viewport letterboxed above and below", {0, 47, 0, 34, 0, 27.5f, 390, 845, 390, 900}, {0, 57, 0, 19}},
        // A phone on its side: the notch and the rounded corners lie in the bars at the sides.
        {"insets inside the side bars", {44, 0, 44, 21, 261.5f, 0, 277, 600, 800, 600}, {0, 0, 0, 86}},
        {"a report that would leave almost nothing", {0, 800, 0, 200, 0, 0, 390, 845, 390, 845}, {0, 975, 0, 244}},
        {"a canvas not laid out yet", {0, 47, 0, 34, 0, 0, 0, 0, 390, 845}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeInsetsOnCanvas(c.page, kPhone), c.insets) << c.what;
}

}  // namespace
}  // namespace app
