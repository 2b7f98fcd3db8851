/*
 * Checks the static Platform helpers from both sides: with the engine's service pointers reset
 * they must give fixed fallback answers, and with services installed they must pass on what those
 * services say. Each test loads a scene first and reaches the services through the fixture's
 * engine.
 */
#include <gtest/gtest.h>

#include "game/framework/Platform.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/storage/SaveService.h"
#include "support/GameFixture.h"

namespace hf::test {
namespace {

class PlatformTest : public GameFixture {};

TEST_F(PlatformTest, WithoutServicesEveryHelperFallsBack) {
    LoadTestScene();
    auto& s = engine->services();
    s.haptics.reset();
    s.ads.reset();
    s.remoteConfig.reset();
    s.saves.reset();
    s.device.reset();
    Platform::Haptic(HapticKind::Success);
    Platform::SaveAllNow();
    EXPECT_FALSE(Platform::IsRewardedReady("RV_Revive"));
    EXPECT_EQ(Platform::RemoteInt("IS_Frequency"), 0);
    // The fallback is the caller's second argument, or 0 when it is left out, as the line above
    // shows.
    EXPECT_EQ(Platform::RemoteInt("IS_Frequency", 7), 7);
    EXPECT_EQ(Platform::RemoteString("EnemySpawnRate"), "");
    EXPECT_EQ(Platform::Language(), "en");
    EXPECT_FALSE(Platform::IsTurkish());
    EXPECT_EQ(Platform::Ads(), nullptr);
}

TEST_F(PlatformTest, InstalledServicesAnswer) {
    LoadTestScene();
    remote->Set("IS_Frequency", "12");
    remote->Set("EnemySpawnRate", "2.5");
    EXPECT_EQ(Platform::RemoteInt("IS_Frequency", 7), 12);
    EXPECT_EQ(Platform::RemoteInt("Missing", 7), 7);
    EXPECT_EQ(Platform::RemoteString("EnemySpawnRate"), "2.5");
    Platform::Haptic(HapticKind::SoftImpact);
    EXPECT_EQ(haptics->Count(HapticKind::SoftImpact), 1);
    EXPECT_TRUE(Platform::IsRewardedReady("RV_Revive"));
    // The device is swapped after the scene has loaded, so Language() has to ask the service
    // installed now.
    engine->services().device = std::make_unique<DesktopDeviceInfo>("tr");
    EXPECT_EQ(Platform::Language(), "tr");
    EXPECT_TRUE(Platform::IsTurkish());
}

}  // namespace
}  // namespace hf::test
