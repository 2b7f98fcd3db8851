#pragma once
// A slot of the older paged list (itemList): it carries an item's look and its selection, and no
// purchase logic; its operations are kept for the screens that bind them and do nothing.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZarnokGame::StoreSystem {

class itemList;

class ItemSlot : public hf::Component {
public:
    enum class SlotType { Locked = 0, Unselected = 1, Selected = 2 };
    enum class ItemType { Skin = 0, Pet = 1, Coin = 2 };

    std::string itemKey;
    SlotType slotType = SlotType::Unselected;
    ItemType itemType = ItemType::Skin;
    std::vector<hf::Ref<hf::GameObject>> slotTypes;
    bool isHaveItem = false;
    hf::Ref<hf::GameObject> moneyUI, adUI;
    hf::Ref<hf::Text> moneyText;
    int price = 0;
    int haveCount = 0;
    hf::Ref<hf::GameObject> countUI;
    hf::Ref<hf::Text> countText;
    std::vector<hf::Ref<hf::Image>> itemImages;
    std::string itemSprite;
    hf::Ref<itemList> list;

    void SetImage() {}
    void ClickSlot() {}
    void BuyItem() {}
    void SetLoadSlot() {}
    void SetSlotType() {}
};

}  // namespace ZarnokGame::StoreSystem
