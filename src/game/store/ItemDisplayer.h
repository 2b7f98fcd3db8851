#pragma once
// Shows, among prepared models, those made for one item key (the equipped or previewed item of a
// store page); every other model hides. A key no model has hides them all.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace ZarnokGame::StoreSystem {

struct ItemDisplay {
    std::string key;
    hf::Ref<hf::GameObject> item;
};

class ItemDisplayer : public hf::Component {
public:
    std::vector<ItemDisplay> items;

    /// Exact, case-sensitive match.
    void OnItemEquipped(const std::string& key);
};

}  // namespace ZarnokGame::StoreSystem
