// The built-in player's visit to the village store: every other level it looks through the pages,
// buys with money whatever it can afford beyond what the next battle needs, wears what it bought,
// closes the store again and has a look at the card book.
#include "app/Autoplay.h"

#include <string>

#include "content/prefabs/StoreScreen.h"
#include "game/framework/SaveData.h"
#include "game/store/StoreItemRenderer.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {
constexpr double kCurtainSeconds = 1.8;
}  // namespace

bool Autoplay::StoreMove(hf::Engine& engine) {
    using namespace ZarnokGame::StoreSystem;
    if (storeVisit_ == 2) return false;
    hf::GameObject* storeButton = engine.FindObjectByName("StoreButton");
    if (storeVisit_ == 0) {
        // Not every visit: a player looks in now and then.
        if (!storeButton || SaveData::CurrentLevel() % 2 != 0) {
            storeVisit_ = 2;
            return false;
        }
        // The loading curtain takes the first presses while it opens.
        if (engine.time().unscaledTime - sceneSeenAt_ < kCurtainSeconds) return true;
        storeVisit_ = 1;
        storePage_ = 0;
        storeTurned_ = false;
        return Tap(engine, storeButton);
    }
    // After the store, a look at the card book.
    if (storeVisit_ == 3) {
        storeVisit_ = 4;
        if (Tap(engine, engine.FindObjectByName("CardBookButton"))) return true;
    }
    if (storeVisit_ == 4) {
        storeVisit_ = 2;
        return Tap(engine, engine.FindObjectByName("CardBookClose"));
    }
    if (!engine.FindObjectByName("StorePanel")) {
        storeVisit_ = 3;
        return true;
    }
    // On the page shown: wear an owned item newer than the one worn (so it never swaps back), else
    // buy the first money item it can afford.
    StoreData* store = StoreData::Current();
    if (!store) return false;
    for (StoreItemRenderer* card : engine.FindObjectsOfType<StoreItemRenderer>()) {
        StoreItemData* item = card->storeItem ? card->storeItem->data : nullptr;
        if (item && item->itemState == StoreItemState::Bought &&
            store->IndexOf(*item) > SaveData::GetEquippedItem(item->itemType))
            return Tap(engine, engine.FindObjectByName(content::kEquipButtonPrefix + item->itemKey));
    }
    for (StoreItemRenderer* card : engine.FindObjectsOfType<StoreItemRenderer>()) {
        StoreItemData* item = card->storeItem ? card->storeItem->data : nullptr;
        if (!item || item->itemState != StoreItemState::Unlocked || item->neededAds > 0 ||
            float(item->itemPrice) > SaveData::Money() - BattleReserve())
            continue;
        return Tap(engine, engine.FindObjectByName(content::kBuyButtonPrefix + item->itemKey));
    }
    // The next sub-page, then the next tab, then out.
    const int pageCount = int(store->storePages.size());
    auto pageName = [&](int i) { return store->storePages[size_t(i)]->pageName; };
    if (!storeTurned_ && storePage_ < pageCount) {
        storeTurned_ = true;
        if (Tap(engine, engine.FindObjectByName("StoreRight_" + pageName(storePage_)))) return true;
    }
    if (storePage_ + 1 < pageCount) {
        ++storePage_;
        storeTurned_ = false;
        if (Tap(engine, engine.FindObjectByName("StoreTab_" + pageName(storePage_)))) return true;
    }
    storeVisit_ = 3;
    Tap(engine, engine.FindObjectByName("StoreClose"));
    return true;
}

}  // namespace app
