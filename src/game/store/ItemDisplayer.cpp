/*
 * Sets every live model on each call, so no earlier selection needs remembering.
 */
#include "game/store/ItemDisplayer.h"

namespace ZarnokGame::StoreSystem {

void ItemDisplayer::OnItemEquipped(const std::string& key) {
    for (const ItemDisplay& d : items)
        if (hf::GameObject* go = d.item.get()) go->SetActive(d.key == key);
}

}  // namespace ZarnokGame::StoreSystem
