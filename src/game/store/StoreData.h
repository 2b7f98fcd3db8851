#pragma once
// The store: its pages and items, and every state change other systems make to them.
//
// Lookups: Page(type) is the first page of that type, Items(type) its items in display order,
// FindItem(key) any item by key. Each item's state is read from the preference store on the
// store's first use (so options that write preferences before the first scene are seen).
//
// One item per type is equipped: its index within the type's page is the "EquippedItems" record
// (SaveData::GetEquippedItem); EquippedItem(type) is the item at that index.
//
// Player actions commit at once and atomically: Buy charges the money and writes the new state in
// one storage transaction; Equip writes the equipped index, the new Equipped item and the previously
// equipped one (now Bought) in one transaction. Every state change fires onItemChanged.
#include <string_view>
#include <vector>

#include "game/store/StorePageData.h"
#include "platform/core/Signal.h"

namespace ZarnokGame::StoreSystem {

class StoreData : public hf::Asset {
public:
    /// The asset name the loader gives the store.
    static constexpr const char* kAssetName = "Store";

    std::vector<StorePageData*> storePages;

    /// After an item's state changed (and was written), with that item.
    hf::Signal<StoreItemData&> onItemChanged;

    /// The store of the running engine's assets; nullptr when none was loaded.
    static StoreData* Current();

    /// The first page of `type`; nullptr when there is none.
    StorePageData* Page(StoreItemType type);
    /// The items of Page(type); empty without a page.
    std::vector<StoreItemData*> Items(StoreItemType type);
    /// Item `index` of Page(type); nullptr outside the page or without one.
    StoreItemData* GetItem(StoreItemType type, int index);
    /// Any page's item with that key; nullptr when none.
    StoreItemData* FindItem(std::string_view itemKey);
    /// Position of the item within the first page of its type; -1 when it is not there.
    int IndexOf(const StoreItemData& item);
    /// The item at the recorded equipped index of `type`; nullptr when that index is outside the page.
    StoreItemData* EquippedItem(StoreItemType type);

    /// Unlocked -> Bought. With isFree false it needs money >= itemPrice and charges it; with isFree
    /// true (enough videos watched) it charges nothing. False, changing nothing, otherwise.
    bool Buy(StoreItemData& item, bool isFree);
    /// Bought -> Equipped, recording its index; the type's other Equipped items become Bought.
    /// False, changing nothing, for an item that is not Bought or not on its type's first page.
    bool Equip(StoreItemData& item);
    /// The first Locked item, in page order, of the first page of `type`; nullptr when none.
    StoreItemData* CurrentLockedItem(StoreItemType type);
    /// Sets CurrentLockedItem(type) to `state` (saved); false when there is none.
    bool UnlockItem(StoreItemType type, StoreItemState state);

    /// Reads every item's stored state now (also done on first use).
    void LoadStates();

private:
    void EnsureLoaded();
    bool loaded_ = false;
};

}  // namespace ZarnokGame::StoreSystem
