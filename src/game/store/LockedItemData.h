#pragma once
// Tells which item of a type unlocks next: the first Locked one of its page, in page order.
#include "game/store/StoreData.h"

namespace ZarnokGame::StoreSystem {

class LockedItemData : public hf::Asset {
public:
    StoreData* storeData = nullptr;

    /// nullptr without a store, without a page of `type`, or once no item of it is Locked.
    StoreItemData* CurrentLockedItem(StoreItemType type) const {
        return storeData ? storeData->CurrentLockedItem(type) : nullptr;
    }
    /// Gives CurrentLockedItem(type) `state` (saved at once); nothing when there is none.
    void UnlockItem(StoreItemType type, StoreItemState state) const {
        if (storeData) storeData->UnlockItem(type, state);
    }
};

}  // namespace ZarnokGame::StoreSystem
