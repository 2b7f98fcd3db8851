// The store's items: their stored states, the one equipped item per type, buying, unlocking in
// page order, and the page components that show them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/data/LoadStore.h"
#include "game/framework/SaveData.h"
#include "game/store/ItemListData.h"
#include "game/store/LockedItemData.h"
#include "game/store/StoreData.h"
#include "game/store/StorePage.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

namespace hf::test {
namespace {

using namespace ZarnokGame::StoreSystem;

// Skins A (Bought), B (Unlocked, 100), C (Locked), D (Locked, 3 videos); pet P (Bought).
constexpr const char* kStore = R"({"pages": [
  {"pageName": "Skins", "storeItemType": "Skin", "items": [
    {"itemKey": "A", "itemState": "Bought"},
    {"itemKey": "B", "itemState": "Unlocked", "itemPrice": 100},
    {"itemKey": "C", "itemState": "Locked", "itemPrice": 50},
    {"itemKey": "D", "itemState": "Locked", "neededAds": 3}]},
  {"pageName": "Pets", "storeItemType": "Pet", "items": [{"itemKey": "P", "itemState": "Bought"}]}]})";

// Runs the store from a small file in a temporary directory. Calling Load again acts as a restart:
// the items are built anew from the file, while the saved preferences stay. The constructor may
// already write the file, because `dir` is initialised before its body runs.
class StoreTest : public EngineFixture {
protected:
    StoreTest() { Write(kStore); }
    // Replaces the whole file and closes it within the statement, so the next Load reads the new
    // text.
    void Write(const std::string& text) { std::ofstream(dir.path() / "store.json") << text; }
    // The old assets are cleared first, so Current() finds the store just loaded. References to
    // items taken before this call belong to the previous store; look them up again.
    StoreData& Load() {
        engine->assets().Clear();
        content::LoadStore(engine->assets(), dir.path());
        return *StoreData::Current();
    }
    // The key has to exist in the loaded store, since the result of the search is dereferenced
    // without a check.
    StoreItemData& Item(const char* key) { return *StoreData::Current()->FindItem(key); }
    // Reads the preference itself and not the item, to show what a restart would find.
    static int Stored(const char* key) { return SaveData::GetInt(std::string("ItemState_") + key); }

    TempDir dir;
};

// A has no stored state and keeps the configured one, B's valid stored state wins over Unlocked,
// and C and D hold a number out of range and a string. Both of these fall back to the Locked of
// the file, and each is named in the log.
TEST_F(StoreTest, StoredStatesWinOverTheConfiguredOnesAndADamagedOneCostsOnlyItsItem) {
    SaveData::SetInt("ItemState_B", int(StoreItemState::Bought));
    SaveData::SetInt("ItemState_C", 9);
    SaveData::SetString("ItemState_D", "Equipped");
    LogCapture log;
    StoreData& store = Load();
    EXPECT_EQ(Item("A").itemState, StoreItemState::Bought);
    EXPECT_EQ(Item("B").itemState, StoreItemState::Bought);
    EXPECT_EQ(Item("C").itemState, StoreItemState::Locked);
    EXPECT_EQ(Item("D").itemState, StoreItemState::Locked);
    EXPECT_TRUE(log.Contains("\"ItemState_C\" does not hold a store item state"));
    EXPECT_TRUE(log.Contains("\"ItemState_D\""));
    EXPECT_EQ(SaveData::GetInt("ItemState_C"), 9) << "the damaged value stays for inspection";
    EXPECT_EQ(store.Items(StoreItemType::Skin).size(), 4u);
}

TEST_F(StoreTest, BuyingChargesThePriceOnlyFromUnlocked) {
    struct Case {
        float money;
        const char* key;
        bool isFree;
        bool bought;
        float moneyAfter;
    } cases[] = {
        {100, "B", false, true, 0},     // exactly the price
        {99, "B", false, false, 99},    // too little
        {0, "B", true, true, 0},        // paid by videos
        {500, "C", false, false, 500},  // locked
        {500, "A", false, false, 500},  // already owned
    };
    for (const Case& c : cases) {
        // B is the one item these cases succeed in buying. Without deleting its stored state, the
        // free purchase in the third case would find it already owned after the first.
        SaveData::Store().DeleteKey("ItemState_B");
        StoreData& store = Load();
        SaveData::SetMoney(c.money);
        StoreItemData& item = Item(c.key);
        StoreItemState before = item.itemState;
        EXPECT_EQ(store.Buy(item, c.isFree), c.bought) << c.key << " with " << c.money;
        EXPECT_FLOAT_EQ(SaveData::Money(), c.moneyAfter) << c.key << " with " << c.money;
        // A refused purchase leaves the state as it was, whether that was Locked, Unlocked or
        // Bought.
        EXPECT_EQ(item.itemState, c.bought ? StoreItemState::Bought : before);
    }
}

TEST_F(StoreTest, ABoughtItemIsWrittenAtOnceAndNotBoughtTwice) {
    StoreData& store = Load();
    SaveData::SetMoney(1000);
    ASSERT_TRUE(store.Buy(Item("B"), false));
    EXPECT_FALSE(store.Buy(Item("B"), false));
    // One price is taken from 1000; a second charge would leave 800.
    EXPECT_FLOAT_EQ(SaveData::Money(), 900);
    EXPECT_EQ(Stored("B"), int(StoreItemState::Bought));
    Load();
    EXPECT_EQ(Item("B").itemState, StoreItemState::Bought) << "a restart finds it owned";
}

// Equipping an item puts the one worn before back to Bought, so a type has at most one Equipped
// item, and both changes are stored.
TEST_F(StoreTest, EquippingMovesTheOneEquippedItemOfTheTypeAndNotifies) {
    StoreData& store = Load();
    std::vector<std::string> changed;
    store.onItemChanged.Connect([&](StoreItemData& item) { changed.push_back(item.itemKey); });
    ASSERT_TRUE(store.Equip(Item("A")));
    SaveData::SetMoney(100);
    ASSERT_TRUE(store.Buy(Item("B"), false));
    ASSERT_TRUE(store.Equip(Item("B")));
    EXPECT_EQ(Item("A").itemState, StoreItemState::Bought);
    EXPECT_EQ(Item("B").itemState, StoreItemState::Equipped);
    EXPECT_EQ(store.EquippedItem(StoreItemType::Skin), &Item("B"));
    EXPECT_EQ(store.EquippedItem(StoreItemType::Pet), &Item("P")) << "the other type keeps its index";
    // One index per type, Skin first: B is at position 1 of the skins and P at position 0 of the
    // pets.
    EXPECT_EQ(SaveData::GetString("EquippedItems"), "1,0");
    EXPECT_EQ(Stored("A"), int(StoreItemState::Bought));
    EXPECT_EQ(Stored("B"), int(StoreItemState::Equipped));
    // Equipping A, buying B and equipping B each report their item; the last A is the item that B
    // replaced, reported after B.
    EXPECT_EQ(changed, (std::vector<std::string>{"A", "B", "B", "A"}));
    EXPECT_FALSE(store.Equip(Item("C"))) << "a locked item is not equipped";
    EXPECT_EQ(Item("C").itemState, StoreItemState::Locked);
}

// The next locked item is the first one on the page still in the Locked state. B is passed over
// because it is Unlocked from the start, so the order is C, then D.
TEST_F(StoreTest, LockedItemsUnlockInPageOrderUntilNoneIsLeft) {
    Load();
    auto* locked = engine->assets().Find<LockedItemData>("LockedItems");
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->CurrentLockedItem(StoreItemType::Skin), &Item("C"));
    // The second argument is the state the item receives, not a filter for which item is chosen.
    locked->UnlockItem(StoreItemType::Skin, StoreItemState::Unlocked);
    EXPECT_EQ(Stored("C"), int(StoreItemState::Unlocked));
    EXPECT_EQ(locked->CurrentLockedItem(StoreItemType::Skin), &Item("D"));
    locked->UnlockItem(StoreItemType::Skin, StoreItemState::Bought);
    EXPECT_EQ(Item("D").itemState, StoreItemState::Bought) << "Bought skips the purchase";
    EXPECT_EQ(locked->CurrentLockedItem(StoreItemType::Skin), nullptr);
    // The pet page has no locked item to begin with, and the result is null just as for a page
    // that has run out.
    EXPECT_EQ(locked->CurrentLockedItem(StoreItemType::Pet), nullptr);
    auto* skins = engine->assets().Find<ItemListData>("SkinList");
    EXPECT_EQ(skins->GetItem(1), &Item("B"));
    // The four skins have indexes 0 to 3, so 4 is the first one outside and gives null.
    EXPECT_EQ(skins->GetItem(4), nullptr);
}

TEST_F(StoreTest, BadEntriesAreNamedAndTheRestLoads) {
    Write(R"({"pages": [
      {"pageName": "Skins", "storeItemType": "Skin", "items": [
        {"itemKey": "A", "itemState": "Owned", "itemPrice": -5},
        {"itemState": "Bought"},
        {"itemKey": "A"},
        {"itemKey": "B", "color": "red"}]},
      {"pageName": "Hats", "storeItemType": "Hat", "items": [{"itemKey": "H"}]}]})");
    LogCapture log;
    StoreData& store = Load();
    EXPECT_TRUE(log.Contains("store.json: pages[0].items[0]: \"itemState\" \"Owned\""));
    EXPECT_TRUE(log.Contains("pages[0].items[0]: a negative \"itemPrice\""));
    EXPECT_TRUE(log.Contains("pages[0].items[1]: an item needs an \"itemKey\""));
    EXPECT_TRUE(log.Contains("pages[0].items[2]: a second item \"A\""));
    EXPECT_TRUE(log.Contains("pages[0].items[3]: \"color\" \"red\""));
    EXPECT_TRUE(log.Contains("pages[1]: \"storeItemType\" \"Hat\""));
    // A survives its wrong state and price, and B its unknown field. The entry without a key and
    // the second A are dropped, which leaves two.
    EXPECT_EQ(store.Items(StoreItemType::Skin).size(), 2u);
    EXPECT_EQ(store.storePages.size(), 1u);
    // An unknown state falls back to Locked, so a typing error in the file cannot give an item
    // away.
    EXPECT_EQ(Item("A").itemState, StoreItemState::Locked);
}

TEST_F(StoreTest, AMissingFileGivesAnEmptyStore) {
    // The fixture's constructor has already written a store, so the file has to be removed before
    // loading.
    std::filesystem::remove(dir.path() / "store.json");
    StoreData& store = Load();
    EXPECT_TRUE(store.storePages.empty());
    // The locked-item asset is created even without a file, so code that looks it up gets an
    // object which has nothing to unlock.
    EXPECT_EQ(engine->assets().Find<LockedItemData>("LockedItems")->CurrentLockedItem(StoreItemType::Skin), nullptr);
}

// Checks the file that ships with the game, using a separate database and no preferences, so a
// mistake in the data shows up here and not on a new player's first start.
TEST(StoreFile, ShippedStoreHasSkinsAndPetsWithOneStartingItemEquippableAndNoPetOutOfReach) {
    Log::SetStderr(false);
    LogCapture log;
    AssetDatabase db;
    content::LoadStore(db, AssetsDir() / "data");
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    auto* store = db.Find<StoreData>(StoreData::kAssetName);
    ASSERT_NE(store, nullptr);
    // States are read on first use; the file's own states are what a fresh install starts from.
    for (auto [type, least] : {std::pair{StoreItemType::Skin, 6u}, std::pair{StoreItemType::Pet, 4u}}) {
        std::vector<StoreItemData*> items;
        for (auto* page : store->storePages)
            if (page->storeItemType == type) items = page->storeItems;
        EXPECT_GE(items.size(), least);
        ASSERT_FALSE(items.empty());
        // Relies on the order of the enum: Bought passes, and so does a state ranked above it.
        EXPECT_TRUE(items[0]->configuredState >= StoreItemState::Bought) << "slot 0 is worn from the start";
        for (auto* item : items) {
            EXPECT_TRUE(item->names.count("tr")) << item->itemKey << " has a Turkish name";
            // Won levels unlock skins only: a locked pet could never be had.
            if (type != StoreItemType::Skin) {
                EXPECT_NE(item->configuredState, StoreItemState::Locked) << item->itemKey << " can be unlocked";
            }
        }
    }
    Log::SetStderr(true);
}

// ---- the page components

class StorePageTest : public StoreTest {
protected:
    StorePage* page = nullptr;
    std::vector<std::string> equippedKeys;
    std::vector<int> unequipped;

    // The number of slots is free, so a test can build more slots than the four skins in the file.
    // The listeners are connected before the page gets its data, so whatever is announced while
    // loading is recorded as well.
    void BuildPage(int slots) {
        StoreData& store = Load();
        LoadTestScene([&, slots](Scene&) {
            auto* go = GameObject::Create("SkinPage");
            page = go->AddComponent<StorePage>();
            page->parent = GameObject::Create("Content", go);
            for (int i = 0; i < slots; ++i) {
                auto* item = GameObject::Create("Item_" + std::to_string(i), page->parent.get())->AddComponent<StoreItem>();
                // Captures `i` by value, so each slot reports its own position after the loop has
                // ended.
                item->onUnequipped.Connect([this, i] { unequipped.push_back(i); });
                page->storeItems.push_back(item);
            }
            page->onEquippedKey.Connect([this](const std::string& key) { equippedKeys.push_back(key); });
            page->Load(store.Page(StoreItemType::Skin));
        });
        Run(1);
    }
    StoreItem& Slot(int i) { return *page->storeItems[size_t(i)]; }
};

// With nothing stored, the page equips the item in slot 0: A goes from Bought to Equipped. The key
// is announced too, so listeners learn of the starting item without a tap.
TEST_F(StorePageTest, AFreshInstallEquipsSlotZeroAndAnnouncesIt) {
    BuildPage(4);
    EXPECT_EQ(Item("A").itemState, StoreItemState::Equipped);
    EXPECT_EQ(Slot(3).index, 3);
    ASSERT_FALSE(equippedKeys.empty());
    EXPECT_EQ(equippedKeys.back(), "A");
}

TEST_F(StorePageTest, EquippingASlotUnequipsTheOthersInOneStep) {
    SaveData::SetInt("ItemState_C", int(StoreItemState::Bought));
    BuildPage(4);
    // Drops the announcement of A made while the page was built, so what follows comes from the
    // tap alone.
    equippedKeys.clear();
    Slot(2).Equip();
    EXPECT_EQ(Item("A").itemState, StoreItemState::Bought);
    EXPECT_EQ(Item("C").itemState, StoreItemState::Equipped);
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), 2);
    EXPECT_EQ(Stored("A"), int(StoreItemState::Bought));
    EXPECT_EQ(equippedKeys, std::vector<std::string>{"C"});
    // The list was not cleared, so it also shows that no slot reported an unequip while the page
    // was being built.
    EXPECT_EQ(unequipped, std::vector<int>{0});
    Slot(1).Equip();  // Unlocked: nothing
    Slot(3).Equip();  // Locked: nothing
    EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), 2);
    EXPECT_EQ(equippedKeys.size(), 1u);
}

TEST_F(StorePageTest, SurplusSlotsHoldNoDataAndIgnoreEveryRequest) {
    // Stores an index that has a slot but no item: six slots are built for four skins. The page
    // does not fall back to slot 0 in this case.
    SaveData::EquipItem(StoreItemType::Skin, 5);
    BuildPage(6);
    EXPECT_EQ(Slot(5).data, nullptr);
    EXPECT_EQ(Item("A").itemState, StoreItemState::Bought) << "an index outside the data equips nothing";
    Slot(5).Equip();
    // Even a free purchase has nothing to act on in a slot without data.
    Slot(5).Buy(true);
    EXPECT_TRUE(equippedKeys.empty());
}

TEST_F(StorePageTest, ReenablingThePageDoesNotDoubleItsReactions) {
    SaveData::SetInt("ItemState_C", int(StoreItemState::Bought));
    BuildPage(4);
    // Each switch gets a frame to take effect. If listeners were added again without the old ones
    // being removed, one tap would announce "C" twice.
    page->SetEnabled(false);
    Run(1);
    page->SetEnabled(true);
    Run(1);
    equippedKeys.clear();
    std::vector<std::string> previewed;
    page->onPreviewedKey.Connect([&](const std::string& k) { previewed.push_back(k); });
    Slot(2).Equip();
    // B is Unlocked and not owned, which is enough for a preview.
    Slot(1).Preview();
    Slot(3).Preview();  // locked: no preview
    EXPECT_EQ(equippedKeys, std::vector<std::string>{"C"});
    EXPECT_EQ(previewed, std::vector<std::string>{"B"});
}

}  // namespace
}  // namespace hf::test
