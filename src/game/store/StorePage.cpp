/*
 * Links a page's slots to its data and keeps a single item equipped among them. Load hands out the
 * items and tries to equip the recorded one. Init, run on each enable, connects the slots'
 * signals. When a slot reports being equipped, the page unequips its siblings and then passes the
 * item's key on to its own listeners.
 */
#include "game/store/StorePage.h"

#include <algorithm>

#include "game/framework/SaveData.h"
#include "platform/core/Log.h"

namespace ZarnokGame::StoreSystem {

StoreItem* StorePage::Slot(int index) const {
    if (index < 0 || index >= int(storeItems.size())) return nullptr;
    return storeItems[size_t(index)].get();
}

void StorePage::Load(StorePageData* pageData) {
    hf::Log::Info("Store Page Loaded: " + pageName);
    data = pageData;
    if (data) pageName = data->pageName;
    // Slots and items may differ in number: with 6 slots and 4 items, only slots 0 to 3 are
    // filled.
    size_t count = data ? std::min(storeItems.size(), data->storeItems.size()) : 0;
    for (size_t i = 0; i < count; ++i)
        if (StoreItem* slot = storeItems[i].get()) {
            slot->Load(data->storeItems[i]);
            // A page loaded before it was first enabled still records the right equipped index.
            slot->Init(int(i));
        }
    // This acts only on a Bought item. One already stored as Equipped is left alone and raises no
    // signal, so Start announces its key instead.
    if (StoreItem* slot = Slot(SaveData::GetEquippedItem(storeItemType))) slot->Equip();
    loaded = true;
}

void StorePage::Init() {
    // Re-enabling must not stack a second subscription on the slots.
    OnDisable();
    for (size_t i = 0; i < storeItems.size(); ++i) {
        StoreItem* slot = storeItems[i].get();
        if (!slot) continue;
        // The handlers capture a raw this, so the ids are kept for OnDisable and OnDestroy to
        // disconnect before the page goes away.
        equippedIds_.push_back({storeItems[i], slot->onEquipped.Connect([this](int at) { OnItemEquipped(at); })});
        // Preview subscriptions outlive a disable, so a slot gets one once.
        bool previewed = std::any_of(previewedIds_.begin(), previewedIds_.end(), [&](const Subscription& s) {
            return s.slot.get() == slot && slot->onPreviewed.IsConnected(s.id);
        });
        if (!previewed)
            previewedIds_.push_back({storeItems[i], slot->onPreviewed.Connect([this](int at) { OnItemPreviewed(at); })});
        slot->Init(int(i));
    }
    AnnounceEquipped();
}

void StorePage::Start() {
    if (loaded) AnnounceEquipped();
}

void StorePage::OnDisable() {
    for (auto& [slot, id] : equippedIds_)
        if (slot) slot->onEquipped.Disconnect(id);
    equippedIds_.clear();
}

void StorePage::OnDestroy() {
    OnDisable();
    for (auto& [slot, id] : previewedIds_)
        if (slot) slot->onPreviewed.Disconnect(id);
    previewedIds_.clear();
}

// Announces from the recorded index without checking the item's state. An index outside the slots,
// or a slot without data, announces nothing.
void StorePage::AnnounceEquipped() {
    StoreItem* slot = Slot(SaveData::GetEquippedItem(storeItemType));
    if (slot && slot->data) onEquippedKey.Emit(slot->data->itemKey);
}

// Runs inside StoreItem::Equip's emit, while its transaction is open, so the siblings' changes
// commit with it. Unequip ignores slots that are not Equipped, and the key goes out only after the
// siblings have been handled.
void StorePage::OnItemEquipped(int index) {
    size_t count = data ? std::min(storeItems.size(), data->storeItems.size()) : storeItems.size();
    for (size_t i = 0; i < count; ++i)
        if (int(i) != index)
            if (StoreItem* slot = storeItems[i].get()) slot->Unequip();
    if (StoreItem* slot = Slot(index); slot && slot->data) onEquippedKey.Emit(slot->data->itemKey);
}

void StorePage::OnItemPreviewed(int index) {
    if (StoreItem* slot = Slot(index); slot && slot->data) onPreviewedKey.Emit(slot->data->itemKey);
}

// The signal is sent even without a parent object, so listeners still learn of the change.
void StorePage::Open() {
    if (parent) parent->SetActive(true);
    onPageToggle.Emit(true);
}

void StorePage::Close() {
    if (parent) parent->SetActive(false);
    onPageToggle.Emit(false);
}

}  // namespace ZarnokGame::StoreSystem
