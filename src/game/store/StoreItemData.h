#pragma once
// One item of the store: what it is (key, type, price, look) and its run-time state. The state is
// stored under "ItemState_" + itemKey as the StoreItemState value; every change through SetState
// is written at once. Reach items through StoreData, which loads the stored states on first use.
#include <map>
#include <string>

#include "game/store/StoreItemType.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Math.h"

namespace ZarnokGame::StoreSystem {

class StoreData;

class StoreItemData : public hf::Asset {
public:
    /// Unique; the persistence key suffix and the match between skins and pets.
    std::string itemKey;
    /// Money price (Buy without videos).
    int itemPrice = 0;
    /// A quantity shown on the item's card; no rule uses it.
    int itemAmount = 0;
    /// Current state; before Load, the configured state of a fresh install.
    StoreItemState itemState = StoreItemState::Locked;
    StoreItemType itemType = StoreItemType::Skin;
    /// Sprite name of the picture (an icon name, see IconSet.h).
    std::string itemSprite;
    /// Rewarded videos that buy the item instead of money; 0 or less: bought with money.
    int neededAds = 0;
    /// The item's main colour (a skin's body, a pet's fur).
    hf::Color color = hf::Color::White();
    /// Shown name by language code ("en", "tr"); DisplayName falls back to English, then itemKey.
    std::map<std::string, std::string> names;

    /// The state of a fresh install, as configured.
    StoreItemState configuredState = StoreItemState::Locked;
    /// The store that holds the item (set by the loader); state changes are announced through it.
    StoreData* store = nullptr;

    /// "ItemState_" + itemKey.
    std::string PrefKey() const { return "ItemState_" + itemKey; }
    /// Reads the stored state. A stored value that is not a state (or not an integer) is reported
    /// by key and ignored: the item keeps its configured state and the stored value stays as it is.
    void Load();
    /// Writes the state.
    void Save() const;
    /// Sets, saves and announces (StoreData::onItemChanged) a new state; no-op when unchanged.
    void SetState(StoreItemState state);
    /// Unlocked -> Bought; see StoreData::Buy.
    bool Buy(bool isFree);

    bool IsOwned() const { return itemState == StoreItemState::Bought || itemState == StoreItemState::Equipped; }
    bool IsBoughtWithVideos() const { return neededAds > 0; }
    const std::string& DisplayName(const std::string& language) const;
};

const char* StateName(StoreItemState state);

}  // namespace ZarnokGame::StoreSystem
