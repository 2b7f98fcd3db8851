/*
 * Applies a card's requests to the item data behind one slot. Each method checks the data and its
 * state first, and the data does the writing. Signals carry the slot's index so that the page can
 * react.
 */
#include "game/store/StoreItem.h"

#include "game/framework/AudioManager.h"
#include "game/framework/SaveData.h"
#include "platform/storage/StorageTransaction.h"

namespace ZarnokGame::StoreSystem {

void StoreItem::Preview() {
    if (data && data->itemState != StoreItemState::Locked) onPreviewed.Emit(index);
}

void StoreItem::Buy(bool isFree) {
    if (!data || !data->Buy(isFree)) return;
    auto& audio = AudioManager::Instance();
    audio.PlayAudio(audio.buySound);
}

void StoreItem::Equip() {
    if (!data || data->itemState != StoreItemState::Bought) return;
    hf::StorageTransaction tx;
    // The index is written before the state, so onItemChanged listeners already read the new one.
    SaveData::EquipItem(data->itemType, index);
    data->SetState(StoreItemState::Equipped);
    onEquipped.Emit(index);
}

void StoreItem::Unequip() {
    if (!data || data->itemState != StoreItemState::Equipped) return;
    data->SetState(StoreItemState::Bought);
    onUnequipped.Emit();
}

}  // namespace ZarnokGame::StoreSystem
