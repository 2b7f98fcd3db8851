/*
 * Looks the equipped item up once, on waking; the first entry with its key wins and is recorded in
 * worn_ even if it has no material function.
 */
#include "game/store/SkinChanger.h"

#include "game/framework/SaveData.h"

namespace ZarnokGame::StoreSystem {

void SkinChanger::Awake() {
    hf::GameObject* figure = target ? target.get() : &gameObject();
    if (!itemListData) return;
    const StoreItemData* item = itemListData->GetItem(SaveData::GetEquippedItem(StoreItemType::Skin));
    if (!item) return;
    for (const SkinData& skin : skins) {
        if (skin.key != item->itemKey) continue;
        if (skin.material) skin.material(*figure);
        worn_ = skin.key;
        return;
    }
}

}  // namespace ZarnokGame::StoreSystem
