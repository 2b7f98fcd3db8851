/*
 * Checks the words shown over a rewarded video, first as a lookup from placement and language to
 * caption, then as text painted by the overlay. The second test feeds the lookup's result to the
 * painter and searches the recorded draw commands, so it covers the way from words to screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/AdWords.h"
#include "platform/render/AdOverlay.h"

namespace hf::test {
namespace {

TEST(AdWordsTest, TheCoverSaysWhatTheVideoEarnsInThePlayersLanguage) {
    struct Case {
        const char* placement;
        const char* language;
        const char* caption;
    };
    for (const Case& c : {
             Case{"RV_Revive", "en", "Revive your base"},
             Case{"RV_Revive", "tr", "\xC3\x9Css\xC3\xBCn\xC3\xBC canland\xC4\xB1r"},
             Case{"RV_Item_skin_red", "en", "Unlock this item"},  // store items share one prefix
             Case{"RV_Revive", "de", "Revive your base"},          // unknown languages read English
             Case{"RV_SomethingNew", "en", "Your reward"},         // never the internal name
             Case{"IS_TimedInterstitial", "en", ""},               // an advertisement earns nothing
         }) {
        SCOPED_TRACE(std::string(c.placement) + " " + c.language);
        EXPECT_EQ(content::AdWords(c.placement, c.language).caption, c.caption);
    }
    // The literal is split after \x96 because a hex escape takes in all hex digits that follow,
    // and the "d" would become part of it.
    EXPECT_EQ(content::AdWords("RV_Speed", "tr").rewardedTitle, "\xC3\x96" "d\xC3\xBCll\xC3\xBC video");
}

TEST(AdWordsTest, TheOverlayDrawsTheCaptionAndNotThePlacement) {
    DrawList list;
    PaintAdOverlay({AdKind::Rewarded, "RV_Revive", 3, false}, {450, 975}, 0, list,
                   content::AdWords("RV_Revive", "en"));
    bool caption = false;
    for (auto& c : list.commands())
        if (c.kind == DrawKind::Text && c.runs)
            for (auto& run : *c.runs) {
                // Checked on each text run, while the caption needs to turn up in just one of
                // them.
                EXPECT_EQ(run.text.find("RV_"), std::string::npos) << run.text;
                caption = caption || run.text == "Revive your base";
            }
    EXPECT_TRUE(caption);
}

}  // namespace
}  // namespace hf::test
