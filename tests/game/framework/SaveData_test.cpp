/*
 * Exercises the typed SaveData accessors over the fixture's preference store: defaults, the
 * equipped list, the money event, keys that share or build on other values, and damaged contents.
 * Ordinary tests write through the SaveData setters. The damage table instead writes to
 * SaveData::Store() directly, because the setters could correct a bad value before it is stored,
 * and then checks what the getters return and log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::StoreSystem::StoreItemType;

class SaveDataTest : public EngineFixture {};

TEST_F(SaveDataTest, FreshStoreHasTheDefaults) {
    EXPECT_EQ(SaveData::Money(), 500.0f);
    EXPECT_EQ(SaveData::Resource(), 34);
    EXPECT_EQ(SaveData::CurrentLevel(), 1);
    EXPECT_EQ(SaveData::MaxEggLevel(), 1);
    EXPECT_TRUE(SaveData::IsFirstLaunch());
    EXPECT_FALSE(SaveData::IsTutorialFinished());
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), 0);
    // An upgrade with no entry reads as level 1, whereas a plain integer with no entry reads as 0.
    EXPECT_EQ(SaveData::GetUpgradeLevel("NeverWritten"), 1);
    EXPECT_EQ(SaveData::GetSettingState("Sound"), 1);
    EXPECT_EQ(SaveData::GetInt("NeverWritten"), 0);
    EXPECT_EQ(SaveData::GetDefaultEquippedItems(), "0,0");
}

TEST_F(SaveDataTest, EquipItemWritesTheList) {
    // Only the Pet element, the second in the list, changes: "0,0" becomes "0,3" and the Skin
    // element keeps its 0.
    SaveData::EquipItem(StoreItemType::Pet, 3);
    EXPECT_EQ(SaveData::GetString("EquippedItems"), "0,3");
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Pet), 3);
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), 0);
}

TEST_F(SaveDataTest, DamagedEquippedListReadsMissingOrBadElementsAsZero) {
    SaveData::SetString("EquippedItems", "x");
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), 0);
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Pet), 0);
    // Writing extends a list that is too short. The unreadable "x" is kept as it stands and goes
    // on reading as 0, so equipping a pet does not touch the Skin element.
    SaveData::EquipItem(StoreItemType::Pet, 2);
    EXPECT_EQ(SaveData::GetString("EquippedItems"), "x,2");
}

TEST_F(SaveDataTest, MoneySetterRaisesEvenWhenUnchanged) {
    LoadTestScene();
    struct Watcher : Component {
        std::vector<float> seen;
        void OnMoney(float v) { seen.push_back(v); }
    };
    auto* w = GameObject::Create("w")->AddComponent<Watcher>();
    EventManager::StartListening(Events::OnMoneyChanged, w, &Watcher::OnMoney);
    // Stores the same 500 again. The event must still be raised, which is why the watcher sees 500
    // first and then 500 + 25 = 525.
    SaveData::SetMoney(SaveData::Money());
    SaveData::AddMoney(25);
    EXPECT_EQ(w->seen, (std::vector<float>{500.0f, 525.0f}));
}

TEST_F(SaveDataTest, TutorialFlagAndStructureCountShareOneInt) {
    // Finishing the tutorial is stored as a structure count of 1, so two increments give 3. The
    // flag still reads true at 3, so it must not be compared with exactly 1.
    SaveData::SetIsTutorialFinished(true);
    SaveData::SetCompletedStructureCount(SaveData::CompletedStructureCount() + 1);
    SaveData::SetCompletedStructureCount(SaveData::CompletedStructureCount() + 1);
    EXPECT_EQ(SaveData::CompletedStructureCount(), 3);
    EXPECT_TRUE(SaveData::IsTutorialFinished());
}

TEST_F(SaveDataTest, WatchedAdsForIgnoresEmptyKey) {
    EXPECT_EQ(SaveData::WatchedAdsFor(""), 0);
    // The stored key is "WatchedAdsFor_" plus the argument. An empty argument must be ignored, or
    // the bare prefix would become a key of its own.
    SaveData::IncrementWatchedAdsFor("", 1);
    EXPECT_FALSE(SaveData::HasKey("WatchedAdsFor_"));
    SaveData::IncrementWatchedAdsFor("Skin_2", 2);
    SaveData::IncrementWatchedAdsFor("Skin_2", 1);
    EXPECT_EQ(SaveData::GetInt("WatchedAdsFor_Skin_2"), 3);
}

// What a damaged store can hold: each reads as a valid value and names its key once.
TEST_F(SaveDataTest, StoredValuesOutOfRangeReadAsTheNearestValidOneAndNameTheirKey) {
    // One row of the damage table. The getters' integer results are converted to float so that one
    // read signature and one comparison serve all rows.
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> store;
        std::function<float()> read;
        float expected;
        const char* key;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Two rules apply here. A float that is NaN or infinite falls back to the default, 500 for
    // money and 0 for Quest_0. A finite number out of range moves to the nearest bound: -5 money
    // reads 0, a setting of 5 reads 1.
    const Case cases[] = {
        {"money nan", [&](auto& s) { s.SetFloat("money", nan); }, [] { return SaveData::Money(); }, 500, "money"},
        {"money inf", [&](auto& s) { s.SetFloat("money", inf); }, [] { return SaveData::Money(); }, 500, "money"},
        {"money negative", [](auto& s) { s.SetFloat("money", -5); }, [] { return SaveData::Money(); }, 0, "money"},
        {"level 0", [](auto& s) { s.SetInt("CurrentLevel", 0); }, [] { return float(SaveData::CurrentLevel()); }, 1,
         "CurrentLevel"},
        {"level huge", [](auto& s) { s.SetInt("CurrentLevel", 2147483647); },
         [] { return float(SaveData::CurrentLevel()); }, float(SaveData::kMaxLevel), "CurrentLevel"},
        {"level text", [](auto& s) { s.SetString("CurrentLevel", "twelve"); },
         [] { return float(SaveData::CurrentLevel()); }, 1, "CurrentLevel"},
        {"resource negative", [](auto& s) { s.SetInt("resource", -1); }, [] { return float(SaveData::Resource()); },
         0, "resource"},
        {"setting above on", [](auto& s) { s.SetInt("Sound", 5); },
         [] { return float(SaveData::GetSettingState("Sound")); }, 1, "Sound"},
        {"setting below off", [](auto& s) { s.SetInt("Haptic", -2); },
         [] { return float(SaveData::GetSettingState("Haptic")); }, 0, "Haptic"},
        {"progress negative", [](auto& s) { s.SetInt("ProgressPercentage", -500); },
         [] { return float(SaveData::ProgressPercentage()); }, 0, "ProgressPercentage"},
        {"watched videos negative", [](auto& s) { s.SetInt("WatchedAdsFor_Robot", -3); },
         [] { return float(SaveData::WatchedAdsFor("Robot")); }, 0, "WatchedAdsFor_Robot"},
        {"float inf", [&](auto& s) { s.SetFloat("Quest_0", inf); }, [] { return SaveData::GetFloat("Quest_0"); }, 0,
         "Quest_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.store(SaveData::Store());
        // The capture starts after the damaged write and spans two reads, so a single line means
        // the second read stayed quiet. Several rows share a key, such as the three for money, so
        // a newly written bad value has to be reported again even though its key was named before.
        LogCapture log;
        EXPECT_EQ(c.read(), c.expected);
        c.read();
        ASSERT_EQ(log.lines().size(), 1u) << "reported once";
        EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\"")) << log.lines().front();
    }
}

TEST_F(SaveDataTest, MoneyThatIsNotFiniteIsNeverStoredAndALevelStaysInBounds) {
    SaveData::SetMoney(3e38f);
    LogCapture log;
    // 3e38 * 10 is beyond the largest float, about 3.4e38, and becomes infinity. The setter has to
    // refuse it, name the key and leave the old 3e38 in place.
    SaveData::SetMoney(SaveData::Money() * 10);
    EXPECT_EQ(SaveData::Money(), 3e38f);
    EXPECT_TRUE(log.Contains("money"));
    SaveData::SetCurrentLevel(SaveData::kMaxLevel);
    SaveData::SetCurrentLevel(SaveData::CurrentLevel() + 1);
    EXPECT_EQ(SaveData::CurrentLevel(), SaveData::kMaxLevel);
}

}  // namespace
}  // namespace hf::test
