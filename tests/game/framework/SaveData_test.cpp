#include <gtest/gtest.h>

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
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
    EXPECT_EQ(SaveData::GetUpgradeLevel("NeverWritten"), 1);
    EXPECT_EQ(SaveData::GetSettingState("Sound"), 1);
    EXPECT_EQ(SaveData::GetInt("NeverWritten"), 0);
    EXPECT_EQ(SaveData::GetDefaultEquippedItems(), "0,0");
}

TEST_F(SaveDataTest, EquipItemWritesTheList) {
    SaveData::EquipItem(StoreItemType::Pet, 3);
    EXPECT_EQ(SaveData::GetString("EquippedItems"), "0,3");
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Pet), 3);
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), 0);
}

TEST_F(SaveDataTest, DamagedEquippedListReadsMissingOrBadElementsAsZero) {
    SaveData::SetString("EquippedItems", "x");
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), 0);
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Pet), 0);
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
    EventManager::StartListening("OnMoneyChanged", w, &Watcher::OnMoney);
    SaveData::SetMoney(SaveData::Money());
    SaveData::AddMoney(25);
    EXPECT_EQ(w->seen, (std::vector<float>{500.0f, 525.0f}));
}

TEST_F(SaveDataTest, TutorialFlagAndStructureCountShareOneInt) {
    SaveData::SetIsTutorialFinished(true);
    SaveData::SetCompletedStructureCount(SaveData::CompletedStructureCount() + 1);
    SaveData::SetCompletedStructureCount(SaveData::CompletedStructureCount() + 1);
    EXPECT_EQ(SaveData::CompletedStructureCount(), 3);
    EXPECT_TRUE(SaveData::IsTutorialFinished());
}

TEST_F(SaveDataTest, WatchedAdsForIgnoresEmptyKey) {
    EXPECT_EQ(SaveData::WatchedAdsFor(""), 0);
    SaveData::IncrementWatchedAdsFor("", 1);
    EXPECT_FALSE(SaveData::HasKey("WatchedAdsFor_"));
    SaveData::IncrementWatchedAdsFor("Skin_2", 2);
    SaveData::IncrementWatchedAdsFor("Skin_2", 1);
    EXPECT_EQ(SaveData::GetInt("WatchedAdsFor_Skin_2"), 3);
}

}  // namespace
}  // namespace hf::test
