#pragma once
// One item card: shows its item's picture, name, price and state, and turns the card's buy,
// equip and preview presses into the item's transitions. An item bought with videos asks for
// "RV_Item_" + its key until enough were watched. A purchase refused for want of money shakes the
// card and flashes its price red.
#include <string>
#include <vector>

#include "game/store/StateObjectListPair.h"
#include "game/store/StoreItem.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZarnokGame::StoreSystem {

class StoreItemRenderer : public hf::Component {
public:
    static constexpr const char* kPlacementPrefix = "RV_Item_";

    hf::Ref<StoreItem> storeItem;
    std::vector<hf::Ref<hf::Image>> itemImages;
    hf::Ref<hf::Text> itemName, itemPrice, itemAmount;
    hf::Ref<hf::Button> buyButton, equipButton;
    hf::Ref<hf::Image> lockedImage;
    hf::Ref<hf::GameObject> adGraphics;
    hf::Ref<hf::Text> adText;
    std::vector<StateObjectListPair> stateToObjectList;
    /// Language of the shown name ("en", "tr"); set by content from the device.
    std::string language = "en";

    void Render();
    void Preview();
    void Buy();
    void Equip();
    void OnRewarded(bool success);
    void SetLockedImage(const std::string& sprite);
    /// The refusal: the price flashes red and the card shakes.
    void OnNotEnoughMoney();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    StoreItemData* Data() const;
    hf::Ref<StoreItem> subscribed_;
    int unequippedId_ = 0;
    hf::Tween tint_, punch_;
    bool feedbackRunning_ = false;
    hf::Vec3 restingScale_{1, 1, 1};
    hf::Color restingPriceColor_ = hf::Color::White();
};

}  // namespace ZarnokGame::StoreSystem
