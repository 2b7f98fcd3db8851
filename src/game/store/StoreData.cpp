/*
 * Answers lookups of store pages and items and carries out changes to item states. Lookups run
 * through Page or FindItem, which first load the stored states through EnsureLoaded, so callers
 * see stored rather than configured states. An item's position on the first page of its type ties
 * it to the equipped record, so Equip and EquippedItem both depend on page order.
 */
#include "game/store/StoreData.h"

#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/storage/StorageTransaction.h"

namespace ZarnokGame::StoreSystem {

StoreData* StoreData::Current() {
    hf::Engine* engine = hf::Engine::TryCurrent();
    return engine ? engine->assets().Find<StoreData>(kAssetName) : nullptr;
}

void StoreData::EnsureLoaded() {
    if (!loaded_) LoadStates();
}

void StoreData::LoadStates() {
    // Set before the loop, so a lookup made while items load does not start the loading again.
    loaded_ = true;
    for (StorePageData* page : storePages)
        for (StoreItemData* item : page->storeItems) item->Load();
}

StorePageData* StoreData::Page(StoreItemType type) {
    EnsureLoaded();
    for (StorePageData* page : storePages)
        if (page->storeItemType == type) return page;
    return nullptr;
}

// Returns a copy of the pointer list: changing the result leaves the page alone, but the items
// themselves are shared.
std::vector<StoreItemData*> StoreData::Items(StoreItemType type) {
    StorePageData* page = Page(type);
    return page ? page->storeItems : std::vector<StoreItemData*>{};
}

StoreItemData* StoreData::GetItem(StoreItemType type, int index) {
    StorePageData* page = Page(type);
    if (!page || index < 0 || index >= int(page->storeItems.size())) return nullptr;
    return page->storeItems[size_t(index)];
}

StoreItemData* StoreData::FindItem(std::string_view itemKey) {
    EnsureLoaded();
    for (StorePageData* page : storePages)
        for (StoreItemData* item : page->storeItems)
            if (item->itemKey == itemKey) return item;
    return nullptr;
}

// Compares addresses, not keys, so a copy of an item gives -1.
int StoreData::IndexOf(const StoreItemData& item) {
    auto items = Items(item.itemType);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == &item) return int(i);
    return -1;
}

StoreItemData* StoreData::EquippedItem(StoreItemType type) {
    return GetItem(type, SaveData::GetEquippedItem(type));
}

bool StoreData::Buy(StoreItemData& item, bool isFree) {
    EnsureLoaded();
    return item.Buy(isFree);
}

bool StoreData::Equip(StoreItemData& item) {
    EnsureLoaded();
    int index = IndexOf(item);
    if (item.itemState != StoreItemState::Bought || index < 0) return false;
    hf::StorageTransaction tx;
    SaveData::EquipItem(item.itemType, index);
    item.SetState(StoreItemState::Equipped);
    // The new item is already Equipped here, so the pointer check keeps it from being set back to
    // Bought. With item 0 Equipped and item 2 just chosen, only item 0 changes.
    for (StoreItemData* other : Items(item.itemType))
        if (other != &item && other->itemState == StoreItemState::Equipped) other->SetState(StoreItemState::Bought);
    return true;
}

StoreItemData* StoreData::CurrentLockedItem(StoreItemType type) {
    for (StoreItemData* item : Items(type))
        if (item->itemState == StoreItemState::Locked && item->itemType == type) return item;
    return nullptr;
}

bool StoreData::UnlockItem(StoreItemType type, StoreItemState state) {
    StoreItemData* item = CurrentLockedItem(type);
    if (!item) return false;
    item->SetState(state);
    return true;
}

}  // namespace ZarnokGame::StoreSystem
