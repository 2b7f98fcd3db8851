/*
 * Checks how the language code is picked from locale variables, how the safe area is fitted to the
 * screen, and how haptics are recorded. The three tests share no state. The language function
 * works on plain strings, so no environment variable has to be changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/DesktopDeviceInfo.h"
#include "platform/services/RecordingHaptics.h"

namespace hf {
namespace {

using ::testing::ElementsAre;

TEST(DeviceLanguage, ComesFromTheFirstLocaleVariableThatIsSet) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The arguments are tried in the order shown, and empty, C and POSIX values count as not set,
    // even with an encoding suffix. The language is the part before the underscore, dot or at
    // sign, in lower case: EN_gb gives en. A single letter is no language, so x falls back to en.
    const Case cases[] = {
        {"", "", "tr_TR.UTF-8", "tr"}, {"de_DE.UTF-8", "", "tr_TR.UTF-8", "de"}, {"", "fr_FR", "en_US", "fr"},
        {"C", "", "tr_TR", "tr"},      {"POSIX", "C.UTF-8", "", "en"},          {"", "", "", "en"},
        {"", "", "EN_gb", "en"},       {"", "", "x", "en"},                     {"", "", "pt@euro", "pt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcMessages + "|" + c.lang);
        EXPECT_EQ(LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected);
    }
}

TEST(DeviceInfo, SafeAreaStaysInsideTheScreen) {
    DesktopDeviceInfo device("tr", {1000, 2000});
    EXPECT_EQ(device.language(), "tr");
    EXPECT_EQ(device.safeArea(), (ScreenRect{0, 0, 1000, 2000}));
    device.SetSafeArea({0, 100, 1000, 1850});  // a notch at the top, a bar at the bottom
    EXPECT_EQ(device.safeArea(), (ScreenRect{0, 100, 1000, 1850}));
    // The rectangle is cut to the 1000 by 2000 screen: the left edge moves from -10 to 0, the
    // right edge from 1990 to 1000, and the bottom from 2400 to 2000, which leaves a height of
    // 100.
    device.SetSafeArea({-10, 1900, 2000, 500});
    EXPECT_EQ(device.safeArea(), (ScreenRect{0, 1900, 1000, 100}));
    // A new screen size drops the old safe area, which would lie wholly below an 800 high screen,
    // and starts again from the full screen.
    device.SetScreenSize({500, 800});
    EXPECT_EQ(device.safeArea(), (ScreenRect{0, 0, 500, 800}));
    EXPECT_TRUE(device.internetReachable());
    device.SetInternetReachable(false);
    EXPECT_FALSE(device.internetReachable());
}

TEST(RecordingHaptics, RecordsWhatPlaysWhileSwitchedOn) {
    RecordingHaptics haptics;
    std::vector<HapticKind> shakes;
    haptics.onPlayed.Connect([&](HapticKind k) { shakes.push_back(k); });
    haptics.Success();
    haptics.SetEnabled(false);
    // A pulse asked for while switched off is neither recorded, counted nor signalled, and it is
    // not played later when haptics come back on.
    haptics.LightImpact();
    haptics.SetEnabled(true);
    haptics.SoftImpact();
    EXPECT_THAT(haptics.played(), ElementsAre(HapticKind::Success, HapticKind::SoftImpact));
    EXPECT_THAT(shakes, ElementsAre(HapticKind::Success, HapticKind::SoftImpact));
    EXPECT_EQ(haptics.Count(HapticKind::LightImpact), 0);

    // The list of played pulses is capped at kKept, but the count per kind goes on past the cap.
    for (size_t i = 0; i < RecordingHaptics::kKept + 5; ++i) haptics.LightImpact();
    EXPECT_EQ(haptics.played().size(), RecordingHaptics::kKept);
    EXPECT_EQ(haptics.Count(HapticKind::LightImpact), int64_t(RecordingHaptics::kKept + 5));
}

}  // namespace
}  // namespace hf
