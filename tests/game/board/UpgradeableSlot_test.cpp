/*
 * Follows an upgradeable slot from its purchase through its upgrades, along with the texts,
 * colours and views that go with them. The balance in SaveData is the shared input: tests set it,
 * call Unlock or Upgrade, and compare what is left with the price. A second fixture adds the
 * upgrade entry, whose dimming depends on both the balance and the slot's level. Further tests
 * cover the upgrade panel and the feedback for a refused spawn.
 */
#include <gtest/gtest.h>

#include "game/board/UpgradeableSlot.h"
#include "game/economy/ButtonUpgrade.h"
#include "game/economy/UpgradePrice.h"
#include "game/framework/SaveData.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/ui/Text.h"
#include "game/board/BoardKit.h"

namespace boardtest {
namespace {

class UpgradeableSlotTest : public BoardFixture {
protected:
    UpgradeableSlotTest() : chain(5) {}

    /// An upgradeable slot of `price`, bought in the scene data when `level` > 0.
    void LoadSlot(float price, int level) {
        LoadBoard([&] {
            slot = MakeUpgradeableSlot("Upgradeable", {0, 0, 0}, price, level, chain);
            // Keeps direct references to the parts that the tests watch being shown and hidden.
            spawner = slot->spawner;
            lockView = slot->lockSlot;
            upgradeView = slot->upgradeSlot;
        });
    }
    // The merge slot counts as shown while the spawner's own object is active.
    bool MergeSlotShown() const { return spawner->gameObject().activeSelf(); }

    EggChain chain;
    hf::Ref<SlotSpawner> spawner;
    hf::Ref<UpgradeableSlot> slot;
    hf::Ref<hf::GameObject> lockView, upgradeView;
};

TEST_F(UpgradeableSlotTest, BuyingALockedSlot) {
    SaveData::SetMoney(300);
    LoadSlot(250, 0);
    EXPECT_EQ(slot->lockPriceField->text, "250 $");
    EXPECT_FALSE(slot->Unlocked());

    slot->Unlock();
    // 300 - 250 leaves 50. The slot is now level 1, so the upgrade view already names level 2 and
    // its price.
    EXPECT_EQ(SaveData::Money(), 50);
    EXPECT_EQ(slot->level(), 1);
    EXPECT_TRUE(slot->Unlocked());
    EXPECT_TRUE(MergeSlotShown());
    EXPECT_FALSE(lockView->activeSelf());
    EXPECT_FALSE(upgradeView->activeSelf());
    EXPECT_EQ(slot->upgradeLevelText->text, "LEVEL 2");
    EXPECT_EQ(slot->slotLevelText->text, "LEVEL 1");
    EXPECT_EQ(slot->upgradePriceField->text, "250 $");
    EXPECT_EQ(slot->slotPriceText->text, "10 $");

    slot->Unlock();  // already bought
    EXPECT_EQ(SaveData::Money(), 50);
    EXPECT_EQ(Heard("buy"), 1);
}

TEST_F(UpgradeableSlotTest, ShortMoneyOrAnOpenUpgradePanelRefusesThePurchase) {
    // One short of the price of 250, so the balance must stay untouched.
    SaveData::SetMoney(249);
    LoadSlot(250, 0);
    slot->Unlock();
    EXPECT_FALSE(slot->Unlocked());
    EXPECT_EQ(SaveData::Money(), 249);

    SaveData::SetMoney(1000);
    // 1000 would cover the price, which leaves the open panel as the reason for the refusal.
    // Closing it is enough to make the same purchase succeed.
    slot->OpenUpgrade();
    slot->Unlock();
    EXPECT_FALSE(slot->Unlocked());
    EXPECT_EQ(SaveData::Money(), 1000);
    slot->CloseUpgrade();
    slot->Unlock();
    EXPECT_TRUE(slot->Unlocked());
}

TEST_F(UpgradeableSlotTest, UpgradesCostTheDefaultFormula) {
    MissionSO* upgrades = ActiveMission("Upgrade");
    SaveData::SetMoney(10000);
    // Level 1 in the scene data means the slot is bought without a charge, so the balance still
    // starts at 10000.
    LoadSlot(0, 1);
    ASSERT_TRUE(slot->Unlocked()) << "bought in the scene data";
    struct Step {
        int from;
        float cost;
    };
    float money = 10000;
    for (Step s : {Step{1, 250}, Step{2, 500}, Step{3, 750}}) {
        // Ends the test if the previous step did not raise the level, since the costs after that
        // would be compared with the wrong row.
        ASSERT_EQ(slot->level(), s.from);
        EXPECT_EQ(slot->UpgradeCost(), s.cost);
        slot->Upgrade();
        money -= s.cost;
        EXPECT_EQ(SaveData::Money(), money);
    }
    EXPECT_EQ(slot->level(), 4);
    EXPECT_EQ(slot->slotLevelText->text, "LEVEL 4");
    // The default cost is 250 times the current level: 250 + 500 + 750 = 1500 are spent, and level
    // 4 asks for 1000.
    EXPECT_EQ(slot->upgradePriceField->text, "1000 $");
    EXPECT_EQ(slot->slotPriceText->text, "40 $");
    EXPECT_EQ(upgrades->Progress, 3);
    EXPECT_EQ(Heard("buy"), 3);

    // One short of 1000: neither the level nor the balance may move.
    SaveData::SetMoney(999);
    slot->Upgrade();
    EXPECT_EQ(slot->level(), 4);
    EXPECT_EQ(SaveData::Money(), 999);
}

// LoadEntry sets slot and entry but not spawner, lockView or upgradeView. Those stay empty here,
// so MergeSlotShown must not be called in these tests.
class UpgradeEntryTest : public UpgradeableSlotTest {
protected:
    /// A board of one slot and its upgrade entry; returns the entry's overlay.
    hf::GameObject& LoadEntry(float price, int level) {
        LoadBoard([&] {
            slot = MakeUpgradeableSlot("Upgradeable", {0, 0, 0}, price, level, chain);
            entry = hf::GameObject::Create("UpgradeButton")->AddComponent<ButtonUpgrade>();
            entry->disabledButton = hf::GameObject::Create("Disabled", &entry->gameObject());
            entry->slots = {slot};
        });
        return *entry->disabledButton;
    }
    hf::Ref<ButtonUpgrade> entry;
};

// Looked at when the money changes, which a purchase announces after the slot has changed.
TEST_F(UpgradeEntryTest, IsDimmedWhileNoBoughtSlotsUpgradeIsAffordable) {
    SaveData::SetMoney(600);
    hf::GameObject& dim = LoadEntry(250, 0);
    EXPECT_TRUE(dim.activeSelf()) << "a slot not bought has no upgrade to sell";
    slot->Unlock();  // 350 left, the next level costs 250
    EXPECT_FALSE(dim.activeSelf()) << "the slot counts as bought when its charge is heard";
    slot->Upgrade();  // 100 left, the next level costs 500
    EXPECT_TRUE(dim.activeSelf()) << "the price after the raise, not the one charged";
    SaveData::SetMoney(499);
    EXPECT_TRUE(dim.activeSelf());
    // The slot is at level 2 and the next level costs 500. Having exactly the price is enough, and
    // 499 is not.
    SaveData::SetMoney(500);
    EXPECT_FALSE(dim.activeSelf());
}

TEST_F(UpgradeEntryTest, ASlotTheSceneGivesBoughtCountsFromTheStart) {
    // Set before the load and not changed afterwards, so the entry has to work out its state while
    // starting. 300 covers the 250 for level 2.
    SaveData::SetMoney(300);
    EXPECT_FALSE(LoadEntry(0, 1).activeSelf());
}

TEST_F(UpgradeableSlotTest, TheLevelTextsSpeakTheDevicesLanguage) {
    // Replaced before the slot is loaded, because the texts are read right after loading with no
    // refresh in between.
    engine->services().device = std::make_unique<hf::DesktopDeviceInfo>("tr");
    LoadSlot(0, 2);
    // The escaped bytes form one UTF-8 letter. The Y that follows is not a hex digit, so the
    // second escape ends there.
    EXPECT_EQ(slot->slotLevelText->text, "SEV\xC4\xB0YE 2");
    EXPECT_EQ(slot->upgradeLevelText->text, "SEV\xC4\xB0YE 3");
}

TEST_F(UpgradeableSlotTest, AFormulaAssetSetsTheUpgradeCost) {
    ZarnokGame::UpgradeSystem::UpgradePrice formula;
    // x is the level minus one: at level 3 it is 2, giving 100 * 3 * 3 = 900. The default formula
    // would give 750, so the result shows which one was used.
    formula.equation = "100*(x+1)*(x+1)";
    LoadSlot(0, 3);
    slot->upgradePrice = &formula;
    EXPECT_EQ(slot->UpgradeCost(), 900);
}

TEST_F(UpgradeableSlotTest, UpgradeTextsTurnGreenWhenTheMoneyCoversTheCost) {
    SaveData::SetMoney(100);
    LoadSlot(0, 1);
    EXPECT_EQ(slot->upgradePriceField->color, hf::Color::White());
    // Equal to the cost of leaving level 1, which already turns the texts green. SetMoney alone
    // triggers the recolouring.
    SaveData::SetMoney(250);
    EXPECT_EQ(slot->upgradePriceField->color, (hf::Color{0, 1, 0, 1}));
    EXPECT_EQ(slot->upgradeLevelText->color, (hf::Color{0, 1, 0, 1}));
    EXPECT_EQ(slot->upgradeDescriptionText->color, (hf::Color{0, 1, 0, 1}));
    // Half a unit short turns them white again, so the balance is compared without rounding.
    SaveData::SetMoney(249.5f);
    EXPECT_EQ(slot->upgradeLevelText->color, hf::Color::White());
}

TEST_F(UpgradeableSlotTest, TheUpgradePanelReplacesTheMergeSlot) {
    LoadSlot(0, 1);
    spawner->SpawnFree(0);
    hf::GameObject* egg = &spawner->slot->active->gameObject();
    slot->OpenUpgrade();
    EXPECT_TRUE(upgradeView->activeSelf());
    EXPECT_FALSE(MergeSlotShown());
    // activeSelf looks at the egg's own flag, so the egg must be switched off itself and not
    // merely hidden through a parent.
    EXPECT_FALSE(egg->activeSelf());
    slot->CloseUpgrade();
    EXPECT_FALSE(upgradeView->activeSelf());
    EXPECT_TRUE(MergeSlotShown());
    EXPECT_TRUE(egg->activeSelf());
}

TEST_F(UpgradeableSlotTest, TheRefusalFeedbackEndsAtTheRestingScaleAndAcceptsTapsAgain) {
    SaveData::SetMoney(0);
    LoadSlot(0, 2);
    auto* collider = spawner->GetComponent<hf::Collider>();
    // With no money the spawn is refused. The collider goes off at once, which blocks further taps
    // until the feedback ends.
    spawner->Spawn();
    EXPECT_FALSE(collider->enabled());
    RunSeconds(0.2f);
    EXPECT_NE(slot->slotPriceText->color, hf::Color::White()) << "tinted red meanwhile";
    RunSeconds(0.3f);
    EXPECT_TRUE(collider->enabled());
    // The resting scale of this slot is 0.9, not 1; the animation has to end exactly there, within
    // 0.5 seconds in all.
    EXPECT_EQ(slot->transform().localScale(), (hf::Vec3{0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(slot->slotPriceText->color, hf::Color::White());
}

}  // namespace
}  // namespace boardtest
