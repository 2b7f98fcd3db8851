#pragma once
// One item slot of a store page: the state transitions a player makes on a card. Every request
// that does not fit the item's state (or a slot without data) does nothing.
#include "game/store/StoreData.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace ZarnokGame::StoreSystem {

class StoreItem : public hf::Component {
public:
    /// Position in its page; -1 until the page initialises it.
    int index = -1;
    StoreItemData* data = nullptr;

    /// With `index`, when this item becomes equipped (the page then unequips the others).
    hf::Signal<int> onEquipped;
    /// With `index`, when a non-Locked item is previewed.
    hf::Signal<int> onPreviewed;
    /// When this item stops being equipped.
    hf::Signal<> onUnequipped;

    void Load(StoreItemData* itemData) { data = itemData; }
    void Init(int slotIndex) { index = slotIndex; }

    void Preview();
    /// Unlocked -> Bought: for money (isFree false, enough money) or after the videos (isFree true).
    void Buy(bool isFree);
    /// Bought -> Equipped, storing `index` as the equipped index of the item's type. The page's
    /// reaction (unequipping the others) lands in the same storage transaction.
    void Equip();
    /// Equipped -> Bought.
    void Unequip();
};

}  // namespace ZarnokGame::StoreSystem
