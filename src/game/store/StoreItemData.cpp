/*
 * Keeps one item's state in step with its stored preference and with whoever listens to the store.
 * Load sets the state directly, without writing or announcing it, while later changes go through
 * SetState, which stores first and announces second. Buy builds on SetState and adds the money
 * check and charge.
 */
#include "game/store/StoreItemData.h"

#include <limits>

#include "game/framework/SaveData.h"
#include "game/store/StoreData.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/StorageTransaction.h"

namespace ZarnokGame::StoreSystem {

const char* StateName(StoreItemState state) {
    switch (state) {
        case StoreItemState::Locked: return "Locked";
        case StoreItemState::Unlocked: return "Unlocked";
        case StoreItemState::Bought: return "Bought";
        case StoreItemState::Equipped: return "Equipped";
    }
    return "?";
}

void StoreItemData::Load() {
    itemState = configuredState;
    auto& prefs = SaveData::Store();
    const std::string key = PrefKey();
    if (!prefs.HasKey(key)) return;
    // The fallback lies below Locked, so a value that is not an integer fails the same range test
    // as an integer such as 7.
    constexpr int32_t kNotAnInt = std::numeric_limits<int32_t>::min();
    int32_t stored = prefs.GetInt(key, kNotAnInt);
    if (stored < int32_t(StoreItemState::Locked) || stored > int32_t(StoreItemState::Equipped)) {
        hf::Log::Info("Preference \"" + key + "\" does not hold a store item state (0 to 3); item \"" +
                      itemKey + "\" keeps its configured state " + StateName(configuredState) + ".");
        return;
    }
    itemState = StoreItemState(stored);
}

void StoreItemData::Save() const { SaveData::SetInt(PrefKey(), int(itemState)); }

void StoreItemData::SetState(StoreItemState state) {
    if (state == itemState) return;
    itemState = state;
    Save();
    if (store) store->onItemChanged.Emit(*this);
}

bool StoreItemData::Buy(bool isFree) {
    if (itemState != StoreItemState::Unlocked) return false;
    if (!isFree && SaveData::Money() < float(itemPrice)) return false;
    // Opened only after both checks pass, so the charge and the new state commit together. With
    // 150 money and a price of 100, 50 remains.
    hf::StorageTransaction tx;
    if (!isFree) SaveData::SetMoney(SaveData::Money() - float(itemPrice));
    SetState(StoreItemState::Bought);
    return true;
}

// An empty translation counts as missing. The returned reference points into this item, so it must
// not outlive the item or a change to its names.
const std::string& StoreItemData::DisplayName(const std::string& language) const {
    if (auto it = names.find(language); it != names.end() && !it->second.empty()) return it->second;
    if (auto it = names.find("en"); it != names.end() && !it->second.empty()) return it->second;
    return itemKey;
}

}  // namespace ZarnokGame::StoreSystem
