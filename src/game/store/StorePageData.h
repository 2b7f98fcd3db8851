#pragma once
// One page of the store: the items of one type, in display order.
#include <map>
#include <string>
#include <vector>

#include "game/store/StoreItemData.h"

namespace ZarnokGame::StoreSystem {

class StorePageData : public hf::Asset {
public:
    std::string pageName;
    /// Shown page name by language code ("en", "tr").
    std::map<std::string, std::string> pageNames;
    StoreItemType storeItemType = StoreItemType::Skin;
    std::vector<StoreItemData*> storeItems;
};

}  // namespace ZarnokGame::StoreSystem
