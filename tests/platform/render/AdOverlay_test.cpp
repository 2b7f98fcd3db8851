/*
 * Paints a full-screen ad into a DrawList and checks both what was drawn and the layout that
 * PaintAdOverlay returns for hit testing. The vertices show the backdrop, the layout shows the
 * close button, and the commands show the countdown text.
 */
#include <gtest/gtest.h>

#include "platform/render/AdOverlay.h"

namespace hf::test {
namespace {

TEST(AdOverlayTest, CoversTheScreenAndOffersTheCloseButtonOnlyWhenAllowed) {
    for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
        for (bool canClose : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(kind) << " canClose " << canClose);
            DrawList list;
            OnScreenAd ad{kind, "RV_Revive", 2.4f, canClose};
            AdOverlayLayout layout = PaintAdOverlay(ad, {450, 975}, 0, list);
            ASSERT_FALSE(list.vertices().empty());
            // The first thing drawn covers the whole screen, opaquely.
            const auto& v = list.vertices();
            EXPECT_EQ(v[0].a, 255);
            float maxX = 0, maxY = 0;
            // Six vertices are two triangles, so this measures just the first quad and not the
            // whole list.
            for (int i = 0; i < 6; ++i) {
                maxX = std::max(maxX, v[size_t(i)].position.x);
                maxY = std::max(maxY, v[size_t(i)].position.y);
            }
            EXPECT_EQ(maxX, 450);
            EXPECT_EQ(maxY, 975);
            EXPECT_EQ(layout.closable, canClose);
            const Vec2 centre = layout.closeButton.center();
            // The button's centre is asked for even when closing is not allowed, so HitsClose has
            // to respect that as well as the rectangle.
            EXPECT_EQ(layout.HitsClose(centre), canClose);
            EXPECT_FALSE(layout.HitsClose({225, 500}));
            if (canClose) {
                EXPECT_LT(centre.y, 975 / 4.0f);  // near the top, where players look for it
            }
        }
    }
}

TEST(AdOverlayTest, RewardedVideoShowsTheSecondsLeftRoundedUp) {
    DrawList list;
    // With 2.2 seconds left, rounding to the nearest would show 2.
    PaintAdOverlay({AdKind::Rewarded, "RV_Speed", 2.2f, false}, {450, 975}, 0, list);
    bool found = false;
    for (auto& c : list.commands())
        if (c.kind == DrawKind::Text && c.runs && !c.runs->empty() && c.runs->front().text == "3") found = true;
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace hf::test
