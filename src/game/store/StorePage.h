#pragma once
// One page of the store on screen: its item slots, which of them is equipped, and the page's
// open/close. Loading gives slot i the page data's item i and re-equips the recorded index;
// equipping a slot unequips the page's other slots.
#include <string>
#include <vector>

#include "game/store/StoreItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace ZarnokGame::StoreSystem {

class StorePage : public hf::Component {
public:
    std::string pageName;
    /// The page's visible content.
    hf::Ref<hf::GameObject> parent;
    std::vector<hf::Ref<StoreItem>> storeItems;
    StoreItemType storeItemType = StoreItemType::Skin;

    /// With the itemKey of the equipped item.
    hf::Signal<const std::string&> onEquippedKey;
    /// With the itemKey of a previewed item.
    hf::Signal<const std::string&> onPreviewedKey;
    /// true on open, false on close.
    hf::Signal<bool> onPageToggle;

    StorePageData* data = nullptr;
    bool loaded = false;

    /// Logs "Store Page Loaded: <pageName>", takes the data's name, hands out the items and
    /// re-equips the recorded index.
    void Load(StorePageData* pageData);
    /// Subscribes to the slots, numbers them, and announces the equipped key.
    void Init();
    void Open();
    void Close();

    void OnEnable() override { Init(); }
    void Start() override;
    void OnDisable() override;
    /// Also drops the preview subscriptions, which outlive a disable.
    void OnDestroy() override;

private:
    void OnItemEquipped(int index);
    void OnItemPreviewed(int index);
    StoreItem* Slot(int index) const;
    void AnnounceEquipped();

    struct Subscription {
        hf::Ref<StoreItem> slot;
        int id = 0;
    };
    std::vector<Subscription> equippedIds_;
    std::vector<Subscription> previewedIds_;
};

}  // namespace ZarnokGame::StoreSystem
