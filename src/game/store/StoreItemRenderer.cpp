/*
 * Draws one store card from its item's data and routes presses on it to the item. Preview, Buy and
 * Equip check the state first and leave the transition to storeItem; after a purchase or an equip,
 * Render redraws the card from the data. A video purchase leaves Buy early and continues in
 * OnRewarded once the ad answers. OnNotEnoughMoney animates a refusal and keeps the resting scale
 * and colour in members, so that overlapping runs share them.
 */
#include "game/store/StoreItemRenderer.h"
#include "game/framework/Platform.h"

#include <string>

#include "game/framework/AudioManager.h"
#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/services/AdMediation.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/tween/TransformTweens.h"

namespace ZarnokGame::StoreSystem {
namespace {

void Show(hf::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

}  // namespace

StoreItemData* StoreItemRenderer::Data() const {
    StoreItem* item = storeItem.get();
    return item ? item->data : nullptr;
}

void StoreItemRenderer::Awake() {
    if (StoreItem* item = storeItem.get()) {
        unequippedId_ = item->onUnequipped.Connect(hf::IfAlive(this, &StoreItemRenderer::Render));
        // Kept apart from storeItem, a public field that can be reassigned: the connection id
        // belongs to this item's signal.
        subscribed_ = item;
    }
}

void StoreItemRenderer::Start() { Render(); }

void StoreItemRenderer::OnDestroy() {
    if (StoreItem* item = subscribed_.get()) item->onUnequipped.Disconnect(unequippedId_);
    subscribed_ = {};
}

void StoreItemRenderer::Render() {
    StoreItemData* data = Data();
    if (!data) return;
    for (const auto& ref : itemImages)
        if (hf::Image* image = ref.get()) image->sprite = data->itemSprite;
    if (hf::Text* t = itemName.get()) t->text = data->DisplayName(language);
    if (hf::Text* t = itemPrice.get()) t->text = std::to_string(data->itemPrice);
    if (hf::Text* t = itemAmount.get()) t->text = std::to_string(data->itemAmount);

    const StoreItemState state = data->itemState;
    // A Locked item shows the buy button too, although Buy ignores the press until the item is
    // Unlocked.
    Show(buyButton.get(), state == StoreItemState::Locked || state == StoreItemState::Unlocked);
    Show(equipButton.get(), state == StoreItemState::Bought);
    // Hide every listed object first, so one listed under several states shows if any matches.
    for (const StateObjectListPair& pair : stateToObjectList)
        for (const auto& ref : pair.objectList)
            if (hf::GameObject* go = ref.get()) go->SetActive(false);
    for (const StateObjectListPair& pair : stateToObjectList)
        if (pair.state == state)
            for (const auto& ref : pair.objectList)
                if (hf::GameObject* go = ref.get()) go->SetActive(true);

    const int watched = SaveData::WatchedAdsFor(data->itemKey);
    // With neededAds 3, the badge shows on an Unlocked item at 2 watched videos and is gone at 3.
    if (hf::GameObject* badge = adGraphics.get())
        badge->SetActive(state == StoreItemState::Unlocked && data->neededAds > 0 && watched < data->neededAds);
    if (hf::Text* t = adText.get()) t->text = std::to_string(watched) + " / " + std::to_string(data->neededAds);
}

void StoreItemRenderer::SetLockedImage(const std::string& sprite) {
    if (hf::Image* image = lockedImage.get()) image->sprite = sprite;
}

void StoreItemRenderer::Preview() {
    StoreItemData* data = Data();
    if (data && data->itemState != StoreItemState::Locked) storeItem->Preview();
}

void StoreItemRenderer::Buy() {
    StoreItemData* data = Data();
    if (!data) return;
    // A locked item cannot be had yet: no video is watched, no money taken, towards it.
    if (data->itemState == StoreItemState::Locked) return;
    if (data->neededAds > 0 && SaveData::WatchedAdsFor(data->itemKey) < data->neededAds) {
        hf::AdMediation* ads = Platform::Ads();
        // Without an ad service the request counts as a failed video, so nothing is recorded.
        if (!ads) return OnRewarded(false);
        ads->ShowRewarded(kPlacementPrefix + data->itemKey,
                          hf::IfAlive(this, &StoreItemRenderer::OnRewarded));
        return;
    }
    // Decided before the purchase, since that can change both the state and the money compared
    // here. Money equal to the price is enough: 60 against 60 is not refused.
    const bool refused = data->itemState == StoreItemState::Unlocked && SaveData::Money() < float(data->itemPrice);
    storeItem->Buy(false);
    Render();
    if (refused) OnNotEnoughMoney();
}

void StoreItemRenderer::OnRewarded(bool success) {
    StoreItemData* data = Data();
    if (!success || !data) return;
    {
        // The watched video and the purchase it completes land together.
        hf::StorageTransaction tx;
        SaveData::IncrementWatchedAdsFor(data->itemKey, 1);
        // The count already includes this video: with neededAds 3 and 2 watched before, it reads 3
        // and the item is bought. Earlier videos only raise the count.
        if (SaveData::WatchedAdsFor(data->itemKey) == data->neededAds) storeItem->Buy(true);
    }
    Render();
}

void StoreItemRenderer::Equip() {
    StoreItemData* data = Data();
    if (!data) return;
    if (data->itemState != StoreItemState::Bought && data->itemState != StoreItemState::Equipped) {
        Buy();
        // One press can buy and equip, but only when the purchase is complete at this point; a
        // refused purchase or a video still playing ends here.
        if (data->itemState != StoreItemState::Bought) return;
    }
    storeItem->Equip();
    Render();
    auto& audio = AudioManager::Instance();
    audio.PlayAudio(audio.clickSound);
}

void StoreItemRenderer::OnNotEnoughMoney() {
    tint_.Kill();
    punch_.Kill();
    hf::TweenEngine& tweens = engine().tweens();
    if (hf::Text* text = itemPrice.get()) {
        hf::Ref<hf::Text> ref(text);
        const hf::Color rest = text->color;
        auto getter = [ref] { return ref ? ref->color : hf::Color::White(); };
        auto setter = [ref](hf::Color c) {
            if (ref) ref->color = c;
        };
        // A second refusal can come mid-flash, when the text is partly red. The colour saved by
        // the first run is kept then, or the price would settle on that red.
        if (!feedbackRunning_) restingPriceColor_ = rest;
        hf::Sequence tint = tweens.NewSequence();
        tint.Append(tweens.To(getter, setter, hf::Color::Red(), 0.2f))
            .Append(tweens.To(getter, setter, restingPriceColor_, 0.2f))
            .SetLink(text->gameObject().handle());
        tint_ = tint;
    }
    if (!feedbackRunning_) restingScale_ = transform().localScale();
    feedbackRunning_ = true;
    // Back to rest first, so a punch cut short does not become the base of the next one.
    transform().SetLocalScale(restingScale_);
    hf::Ref<StoreItemRenderer> self(this);
    punch_ = hf::PunchScale(transform(), {0.08f, 0.08f, 0.08f}, 0.4f, 10, 1).OnComplete([self] {
        StoreItemRenderer* card = self.get();
        if (!card) return;
        // Restores the exact resting values when the 0.4 second shake ends, and clearing the flag
        // lets the next refusal record them anew.
        card->transform().SetLocalScale(card->restingScale_);
        if (hf::Text* t = card->itemPrice.get()) t->color = card->restingPriceColor_;
        card->feedbackRunning_ = false;
    });
}

}  // namespace ZarnokGame::StoreSystem
