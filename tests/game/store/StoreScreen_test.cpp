// The village's store, played through the pointer: cards refuse, buy, equip and unlock by video;
// states and counts survive a restart; the equipped skin dresses the battle's creatures.
#include <gtest/gtest.h>

#include "content/BuildList.h"
#include "content/EngineSetup.h"
#include "content/data/GameData.h"
#include "content/prefabs/Prefabs.h"
#include "content/prefabs/StoreScreen.h"
#include "game/battle/PetSpawner.h"
#include "game/framework/SaveData.h"
#include "game/store/ItemDisplayer.h"
#include "game/store/SkinChanger.h"
#include "game/store/Store.h"
#include "game/store/StoreData.h"
#include "game/store/StoreItemRenderer.h"
#include "platform/core/Json.h"
#include "platform/input/Input.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "support/GameFixture.h"

namespace {

using namespace ZarnokGame::StoreSystem;

class StoreScreenTest : public hf::test::GameFixture {
protected:
    // Data and build list are in place before any scene is loaded, since Open looks scenes up by
    // name in that list. The stored flag marks the main tutorial as finished.
    StoreScreenTest() {
        content::ConfigureEngine(*engine);
        content::LoadGameData(engine->assets(), hf::AssetsDir() / "data");
        engine->SetBuildList(content::BuildList());
        SaveData::SetBool("Tutorial", true);
    }

    // Each call passes through the first scene of the build list before the wanted one, so a
    // second Open in the same test reloads the scene instead of continuing in it.
    void Open(const char* scene) {
        engine->LoadSceneNow(0);
        engine->LoadSceneNow(engine->BuildIndexOf(scene));
        RunSeconds(1.5f);  // the loading curtain opens
    }
    void OpenStore() {
        Open("Village");
        TapButton("StoreButton");
        Run(2);
    }
    // Looks the item up in the current store data at each call, so tests see the live state and
    // not a copy.
    StoreItemData* Item(const std::string& key) { return StoreData::Current()->FindItem(key); }
    // The `true` lets the search find inactive objects too, which is needed for cards on a closed
    // page or sub-page. A missing card gives null.
    StoreItemRenderer* Card(const std::string& key) {
        hf::GameObject* go = engine->FindObjectByName(content::kStoreCardPrefix + key, true);
        return go ? go->GetComponent<StoreItemRenderer>() : nullptr;
    }
    // Needs the object and all its parents to be active, so a button on a closed page counts as
    // hidden. A name that is not found counts as hidden too.
    bool Shown(const std::string& name) {
        hf::GameObject* go = engine->FindObjectByName(name);
        return go && go->activeInHierarchy();
    }
    /// What a restart reads: every item's state as stored, from the configured ones.
    void Restart() {
        // Memory is put back to the configured states first, so whatever differs after LoadStates
        // can only have come from storage.
        for (StorePageData* page : StoreData::Current()->storePages)
            for (StoreItemData* item : page->storeItems) item->itemState = item->configuredState;
        StoreData::Current()->LoadStates();
    }
};

TEST_F(StoreScreenTest, TooLittleMoneyRefusesWithAFlashAndAShakeAndChangesNothing) {
    // One short of the price, the closest amount that must still be refused.
    SaveData::SetMoney(1499);  // the knight costs 1500
    OpenStore();
    StoreItemRenderer* card = Card("Knight");
    ASSERT_TRUE(card);
    // Taken before the tap, as the flash changes the colour; the end of the test compares against
    // this copy.
    const hf::Color rest = card->itemPrice->color;
    TapButton("BuyButton_Knight");
    // 0.15 s falls inside the flash and the shake. The further 0.6 s, 0.75 s after the tap, is
    // past the end of both.
    RunSeconds(0.15f);
    EXPECT_GT(card->itemPrice->color.r, card->itemPrice->color.g + 0.3f) << "the price flashes red";
    EXPECT_NE(card->transform().localScale().x, 1.0f) << "the card shakes";
    RunSeconds(0.6f);
    EXPECT_EQ(card->itemPrice->color, rest);
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.0f);
    EXPECT_EQ(Item("Knight")->itemState, StoreItemState::Unlocked);
    EXPECT_FLOAT_EQ(SaveData::Money(), 1499);
    EXPECT_TRUE(Shown("BuyButton_Knight"));
}

TEST_F(StoreScreenTest, BuyingWithExactlyThePriceOwnsTheItemAndSurvivesARestart) {
    // The boundary case: 1500 - 1500 leaves 0, so a balance equal to the price has to be accepted.
    SaveData::SetMoney(1500);
    OpenStore();
    TapButton("BuyButton_Knight");
    Run(2);
    EXPECT_EQ(Item("Knight")->itemState, StoreItemState::Bought);
    EXPECT_FLOAT_EQ(SaveData::Money(), 0);
    EXPECT_FALSE(Shown("BuyButton_Knight"));
    EXPECT_TRUE(Shown("EquipButton_Knight"));
    // Drops the state held in memory, so the next check proves that the purchase was written to
    // storage.
    Restart();
    EXPECT_EQ(Item("Knight")->itemState, StoreItemState::Bought);
}

TEST_F(StoreScreenTest, EquipButtonBuysAndEquipsOneItemPerTypeAndThePreviewFollows) {
    SaveData::SetMoney(5000);
    OpenStore();
    EXPECT_FALSE(Shown("EquipButton_Keeper")) << "the keeper is already worn";
    TapButton("StoreCard_Knight");
    Run(1);
    EXPECT_TRUE(engine->FindObjectByName("Preview_Knight", true)->activeSelf()) << "a press on the card previews it";
    EXPECT_EQ(Item("Knight")->itemState, StoreItemState::Unlocked);
    EXPECT_EQ(Item("Keeper")->itemState, StoreItemState::Equipped);
    // An unlocked money item shows only its buy button; the equip flow buys it first.
    Card("Knight")->Equip();
    Run(2);
    EXPECT_EQ(Item("Knight")->itemState, StoreItemState::Equipped);
    // The replaced item falls back to Bought, not Unlocked: it stays owned and can be worn again
    // without paying.
    EXPECT_EQ(Item("Keeper")->itemState, StoreItemState::Bought);
    // Equip went through the purchase exactly once: 5000 - 1500 = 3500.
    EXPECT_FLOAT_EQ(SaveData::Money(), 3500);
    EXPECT_TRUE(Shown("EquipButton_Keeper")) << "the keeper's card re-renders when unequipped";
    EXPECT_TRUE(engine->FindObjectByName("Preview_Knight", true)->activeSelf());
    EXPECT_FALSE(engine->FindObjectByName("Preview_Keeper", true)->activeSelf());

    // The kitty's card is on another page, so its tab has to be opened before its buttons can be
    // tapped.
    TapButton("StoreTab_Pets");
    Run(2);
    TapButton("BuyButton_Kitty");
    Run(2);
    TapButton("EquipButton_Kitty");
    Run(2);
    // One index per item type, separated by a comma. The knight and the kitty are each index 1
    // within their own type, so equipping the pet must leave the skin's entry as it was.
    EXPECT_EQ(SaveData::GetString("EquippedItems", ""), "1,1");
    EXPECT_EQ(Item("Kitty")->itemState, StoreItemState::Equipped);
    EXPECT_EQ(Item("Pup")->itemState, StoreItemState::Bought);
    EXPECT_EQ(Item("Knight")->itemState, StoreItemState::Equipped) << "another type is left alone";
}

TEST_F(StoreScreenTest, VideoItemCountsOnlyWatchedVideosAndIsOwnedAfterTheLast) {
    OpenStore();
    TapButton("StoreTab_Pets");
    Run(2);
    StoreItemRenderer* card = Card("Fox");  // two videos
    ASSERT_TRUE(card);
    EXPECT_EQ(card->adText->text, "0 / 2");

    // This is a copy: changing it has no effect until SetSettings hands it back. The same copy is
    // reused below with the flag turned round.
    auto settings = ads->settings();
    settings.rewardedSucceeds = false;
    ads->SetSettings(settings);
    TapButton("BuyButton_Fox");
    // Asserted because the next line dereferences the video on screen. Its placement is built from
    // the item's key.
    ASSERT_TRUE(ads->onScreen());
    EXPECT_EQ(ads->onScreen()->placement, "RV_Item_Fox");
    // A second is enough for the video to end, so the count is read after its result has arrived.
    RunSeconds(1);
    EXPECT_EQ(SaveData::WatchedAdsFor("Fox"), 0) << "a failed video counts nothing";

    settings.rewardedSucceeds = true;
    ads->SetSettings(settings);
    TapButton("BuyButton_Fox");
    RunSeconds(1);
    EXPECT_EQ(card->adText->text, "1 / 2");
    // One video of two does not unlock ownership, so the card must keep its video graphics until
    // the second has been watched.
    EXPECT_EQ(Item("Fox")->itemState, StoreItemState::Unlocked);
    EXPECT_TRUE(card->adGraphics->activeSelf());
    TapButton("BuyButton_Fox");
    RunSeconds(1);
    EXPECT_EQ(Item("Fox")->itemState, StoreItemState::Bought);
    EXPECT_FALSE(card->adGraphics->activeSelf());
    // Both the bought state and the number of watched videos have to be found again in storage.
    Restart();
    EXPECT_EQ(Item("Fox")->itemState, StoreItemState::Bought);
    EXPECT_EQ(SaveData::WatchedAdsFor("Fox"), 2);
}

TEST_F(StoreScreenTest, WithoutInternetTheStoreShowsTheConnectivityGuard) {
    auto device = std::make_unique<hf::DesktopDeviceInfo>();
    // The engine takes ownership on the next line, so this plain pointer is kept to switch the
    // connection off later. It is valid as long as the engine holds that device.
    hf::DesktopDeviceInfo* d = device.get();
    engine->services().device = std::move(device);
    Open("Village");
    // The connection drops only once the village is open, which shows that the guard stays away
    // there and appears on entering the store.
    d->SetInternetReachable(false);
    Run(5);
    EXPECT_FALSE(Shown("OfflinePanel")) << "the village itself needs no videos";
    EXPECT_EQ(engine->time().timeScale, 1);
    TapButton("StoreButton");
    Run(3);
    EXPECT_TRUE(Shown("OfflinePanel"));
    // The guard also stops game time; in the village the scale was still 1.
    EXPECT_EQ(engine->time().timeScale, 0);
}

TEST_F(StoreScreenTest, OpeningAPageByNameClosesTheOthersAndTheirTabs) {
    OpenStore();
    // No tab is tapped here, so the tab graphics checked below have to follow from OpenPage
    // itself.
    ZarnokGame::StoreSystem::Store::Instance().OpenPage(std::string_view("Pets"));
    Run(1);
    EXPECT_TRUE(Shown("StoreCard_Pup"));
    EXPECT_FALSE(Shown("StoreCard_Keeper"));
    hf::GameObject* skinsTab = engine->FindObjectByName("StoreTab_Skins");
    EXPECT_FALSE(skinsTab->transform().Find("Selected")->gameObject().activeSelf());
    EXPECT_TRUE(skinsTab->transform().Find("Unselected")->gameObject().activeSelf());
}

TEST_F(StoreScreenTest, LockedItemTakesNeitherVideoNorMoney) {
    SaveData::SetMoney(9000);
    OpenStore();
    TapButton("StoreRight_Skins");
    Run(2);
    // Buy is called directly instead of through a button, so the refusal has to come from the
    // method and not from a hidden button. One item would cost videos and the other money, which
    // covers both ways of paying.
    Card("Robot")->Buy();  // three videos, locked
    Card("Wizard")->Buy();  // money, locked
    EXPECT_FALSE(ads->onScreen());
    EXPECT_EQ(SaveData::WatchedAdsFor("Robot"), 0);
    EXPECT_FLOAT_EQ(SaveData::Money(), 9000);
    EXPECT_EQ(Item("Wizard")->itemState, StoreItemState::Locked);
}

TEST_F(StoreScreenTest, DamagedStoredStateCostsOnlyThatItem) {
    // Stored before the store opens, so both values are read while it loads. 9 is not a valid
    // state; the kitty beside it holds a valid one and must load normally.
    SaveData::SetInt("ItemState_Knight", 9);
    SaveData::SetInt("ItemState_Kitty", int(StoreItemState::Bought));
    OpenStore();
    EXPECT_EQ(Item("Knight")->itemState, StoreItemState::Unlocked) << "its configured state";
    EXPECT_TRUE(Shown("BuyButton_Knight"));
    EXPECT_EQ(Item("Kitty")->itemState, StoreItemState::Bought);
    // Falling back to the configured state must not write over what is stored.
    EXPECT_EQ(SaveData::GetInt("ItemState_Knight"), 9) << "the stored value is kept";
}

/// The battle's first creature in the same place, and the pixels the camera sees of it.
class SkinInBattleTest : public StoreScreenTest {
protected:
    // Reloads the battle each time so that two calls differ only in what is equipped. The level
    // stays open afterwards, and the skin test then searches it for the skin changer.
    std::vector<uint32_t> CreatureFrame() {
        Open("Level_1");
        hf::GameObject* go = hf::Instantiate(content::PlayerCreaturePrefab(2), {0, 0, 3});
        Run(30);  // popped in to full size
        // The creature may have moved during the 30 frames. Putting it back makes the frames
        // comparable pixel by pixel.
        go->transform().SetPosition({0, 0, 3});
        // Set before ScreenOf is used, so that the projected point is in the pixels of the image
        // rendered here.
        engine->input().SetScreenSize({kW, kH});
        hf::SceneRenderer renderer;
        renderer.Render(*engine, kW, kH);
        // Only the creature's surroundings: elsewhere the battle moves on its own.
        const hf::Vec2 c = ScreenOf({0, 0.9f, 3});
        std::vector<uint32_t> box;
        // Screen y runs upwards but image rows run downwards, hence kH - c.y. With c at (225, 500)
        // the box covers rows 415 to 534 and columns 165 to 284. Clamping repeats edge pixels
        // instead of leaving the image, so the box always holds 120 x 120 = 14400 values.
        for (int y = int(kH - c.y) - 60; y < int(kH - c.y) + 60; ++y)
            for (int x = int(c.x) - 60; x < int(c.x) + 60; ++x)
                box.push_back(renderer.worldImage()[size_t(std::clamp(y, 0, kH - 1)) * kW + size_t(std::clamp(x, 0, kW - 1))]);
        return box;
    }
    // Counts the positions whose packed colours differ at all, however slightly; each comparison
    // adds 0 or 1.
    static int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        int n = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i];
        return n;
    }
    static constexpr int kW = 450, kH = 975;
};

TEST_F(SkinInBattleTest, EquippedSkinDressesTheBattlesCreatures) {
    // Two undressed frames come first: only if they match exactly can later differences be put
    // down to the skin.
    const auto plain = CreatureFrame();
    const auto again = CreatureFrame();
    ASSERT_EQ(Differing(plain, again), 0) << "the frame is reproducible";

    // Makes the knight owned without going through the store, then equips it; the next frame loads
    // the level with that choice.
    Item("Knight")->SetState(StoreItemState::Bought);
    ASSERT_TRUE(StoreData::Current()->Equip(*Item("Knight")));
    const auto knight = CreatureFrame();
    // 300 of the 14400 pixels is about 2%, enough to rule out a stray pixel or two.
    EXPECT_GT(Differing(plain, knight), 300) << "helmet, plume and cape show";
    auto* changer = engine->FindObjectOfType<SkinChanger>();
    ASSERT_TRUE(changer);
    EXPECT_EQ(changer->worn(), "Knight");
}

TEST_F(StoreScreenTest, PetSpawnerPlacesTheEquippedPetAndNothingForAKeyWithoutOne) {
    // Index 1 among the pets is the kitty. It is stored before the level opens, so the spawner
    // finds it on starting.
    SaveData::EquipItem(StoreItemType::Pet, 1);
    Open("Level_1");
    PetSpawner* spawner = engine->FindObjectOfType<PetSpawner>();
    ASSERT_TRUE(spawner && spawner->spawned());
    EXPECT_EQ(spawner->spawned()->name(), "Pet_Kitty");
    EXPECT_TRUE(spawner->spawned()->transform().IsChildOf(&spawner->transform()));

    // An equipped key that no template has.
    auto* bare = hf::GameObject::Create("BareSpawner")->AddComponent<PetSpawner>();
    // It shares the item list but is given no pet templates, so the equipped key resolves and then
    // matches nothing.
    bare->itemListData = spawner->itemListData;
    Run(2);
    EXPECT_EQ(bare->spawned(), nullptr);
}

}  // namespace
