#pragma once
// Dresses a character in the equipped skin when it is created: the skin page's item at the
// equipped index of Skin, matched by key against `skins`. It acts on waking, before the
// character's other parts take their colours, so a hit flash returns to the skin's colours.
// Without a target, a store, an item or a matching entry the character keeps its own look.
#include <functional>
#include <string>
#include <vector>

#include "game/store/ItemListData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace ZarnokGame::StoreSystem {

struct SkinData {
    std::string key;
    /// Puts the skin on the target (its clothes, its colours).
    std::function<void(hf::GameObject& target)> material;
};

class SkinChanger : public hf::Component {
public:
    const ItemListData* itemListData = nullptr;
    /// The figure to dress; empty: this object.
    hf::Ref<hf::GameObject> target;
    std::vector<SkinData> skins;

    /// Key of the skin put on, empty while none.
    const std::string& worn() const { return worn_; }

    void Awake() override;

private:
    std::string worn_;
};

}  // namespace ZarnokGame::StoreSystem
