#pragma once
// A view on one page of the store, to look its items up by index (the equipped skin or pet).
#include "game/store/StoreData.h"

namespace ZarnokGame::StoreSystem {

class ItemListData : public hf::Asset {
public:
    StoreData* storeData = nullptr;
    StoreItemType storeItemType = StoreItemType::Skin;

    /// Item `index` of the first page of storeItemType; nullptr without a store, without such a
    /// page, or for an index outside it.
    StoreItemData* GetItem(int index) const { return storeData ? storeData->GetItem(storeItemType, index) : nullptr; }
};

}  // namespace ZarnokGame::StoreSystem
