/*
 * Sells a slot, then its levels, and switches between the locked, merge and upgrade views. The
 * level is kept in the merge slot's Slot, and the upgrade cost, labels and saved record are worked
 * out from it. Unlock and Upgrade check the money, raise the level, charge, save and redraw, in
 * that order. Start and Load both set up the first state, and isLoaded keeps Start from overriding
 * a restored one.
 */
#include "game/board/UpgradeableSlot.h"

#include "game/board/BoardSupport.h"
#include "game/board/EggSlotOffer.h"
#include "game/board/Placeable.h"
#include "game/board/Slot.h"
#include "game/board/SlotSpawner.h"
#include "game/economy/UpgradePrice.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "game/meta/Localized.h"
#include "platform/render/ShapeRenderer.h"
#include "game/meta/MissionManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::UpgradeSystem::UpgradePrice;

namespace {

void SetShown(const hf::Ref<hf::GameObject>& go, bool shown) {
    if (hf::GameObject* g = go.get()) g->SetActive(shown);
}

void SetText(const hf::Ref<hf::Text>& text, std::string value) {
    if (hf::Text* t = text.get()) t->text = std::move(value);
}

}  // namespace

UpgradeableSlot::UpgradeableSlot() = default;
// Defined here because the header only forward-declares UpgradePrice, and destroying the
// unique_ptr needs the complete type.
UpgradeableSlot::~UpgradeableSlot() = default;

int UpgradeableSlot::level() const {
    Slot* s = mergeSlot.get();
    return s ? s->level : 0;
}

// Evaluates the formula at level - 1; the default one is built on first use and then kept. With
// it, level 1 costs 250 to upgrade and level 3 costs 750.
float UpgradeableSlot::UpgradeCost() {
    UpgradePrice* formula = upgradePrice;
    if (!formula) {
        if (!defaultPrice_) defaultPrice_ = std::make_unique<UpgradePrice>();
        formula = defaultPrice_.get();
    }
    return formula->Evaluate(float(level() - 1));
}

AudioManager& UpgradeableSlot::audio() {
    if (!audioManager_) audioManager_ = &AudioManager::Instance();
    return *audioManager_;
}

void UpgradeableSlot::Start() {
    Render();
    audio();
    // A slot that starts with a level and had no record loaded counts as already bought.
    if (!isLoaded && level() > 0) {
        ShowBought();
        unlocked = true;
    }
    Recolor(SaveData::Money());
}

void UpgradeableSlot::OnEnable() {
    EventManager::StartListening(Events::OnMoneyChanged, this, &UpgradeableSlot::OnMoneyChanged);
}

void UpgradeableSlot::OnDisable() {
    EventManager::StopListening(Events::OnMoneyChanged, this, &UpgradeableSlot::OnMoneyChanged);
}

void UpgradeableSlot::OnDestroy() {
    tint_.Kill();
    punch_.Kill();
}

void UpgradeableSlot::OnMoneyChanged(float money) { Recolor(money); }

// Green means the upgrade is affordable, including when the money exactly equals the cost.
void UpgradeableSlot::Recolor(float money) {
    hf::Color c = money >= UpgradeCost() ? hf::Color{0, 1, 0, 1} : hf::Color::White();
    for (auto* text : {upgradePriceField.get(), upgradeLevelText.get(), upgradeDescriptionText.get()})
        if (text) text->color = c;
    if (hf::Image* border = upgradeBorderImage.get()) border->color = c;
}

void UpgradeableSlot::ShowBought() {
    if (Slot* s = mergeSlot.get()) s->gameObject().SetActive(true);
    SetShown(upgradeSlot, false);
    SetShown(lockSlot, false);
}

void UpgradeableSlot::Render() {
    SetText(lockPriceField, board::ShortestDecimal(price) + " $");
    int l = level();
    // Without a level there is no upgrade cost or egg to show, so only the lock price is written.
    if (l <= 0) return;
    SetText(upgradePriceField, board::ShortestDecimal(UpgradeCost()) + " $");
    const std::string word = Localized("LEVEL ", "SEV\xC4\xB0YE ");
    // The upgrade panel names the level being bought, the slot its present one: at level 2 they
    // show 3 and 2, and the egg price comes from index 1.
    SetText(upgradeLevelText, word + std::to_string(l + 1));
    SetText(slotLevelText, word + std::to_string(l));
    if (SlotSpawner* s = spawner.get()) {
        const bool free = s->OffersFreeEgg();
        SetText(slotPriceText, free ? Localized("FREE", "BEDAVA") : board::ShortestDecimal(s->GetPrice(l - 1)) + " $");
        // The video's sign on the card with the word below it, as a locked card shows its lock.
        if (auto* card = s->GetComponent<hf::ShapeRenderer>()) card->icon = free ? "video" : "";
        if (hf::Text* text = slotPriceText.get()) {
            hf::Vec3 at = text->transform().localPosition();
            // Moves the label only when the offer starts or ends. Render runs many times, and an
            // unconditional shift would add up: two calls during one offer would lower it by 0.46
            // instead of 0.23.
            if (free != freeLabelShown_) at.z += free ? -kFreeLabelDrop : kFreeLabelDrop;
            text->transform().SetLocalPosition(at);
            freeLabelShown_ = free;
        }
    }
}

void UpgradeableSlot::Unlock() {
    if (unlocked || upgradeOpened) return;
    if (price > SaveData::Money()) return;
    // Bought before the charge is announced, so whoever hears the money change sees the slot as it is now.
    hf::StorageTransaction purchase;
    if (Slot* s = mergeSlot.get()) s->level = 1;
    ShowBought();
    unlocked = true;
    SaveData::SetMoney(SaveData::Money() - price);
    Platform::SaveAllNow();
    Recolor(SaveData::Money());
    Render();
    audio().PlayAudio(audio().buySound);
}

void UpgradeableSlot::Upgrade() {
    if (!unlocked) return;
    // Read before the level goes up, since the cost depends on it. With the default formula,
    // reading it afterwards at level 1 would charge 500 instead of 250.
    float cost = UpgradeCost();
    if (cost > SaveData::Money()) return;
    hf::StorageTransaction purchase;
    if (Slot* s = mergeSlot.get()) s->level += 1;  // before the charge is announced, as in Unlock
    SaveData::SetMoney(SaveData::Money() - cost);
    MissionManager::Instance().Progress(MissionTrigger::Upgrade, 1);
    Platform::SaveAllNow();
    Recolor(SaveData::Money());
    Render();
    audio().PlayAudio(audio().buySound);
}

void UpgradeableSlot::OpenUpgrade() {
    // Set even for a slot not yet bought, which makes Unlock refuse until CloseUpgrade clears it.
    upgradeOpened = true;
    if (!unlocked) return;
    Slot* s = mergeSlot.get();
    if (s) {
        s->ToggleActive(false);
        s->gameObject().SetActive(false);
    }
    SetShown(upgradeSlot, true);
}

void UpgradeableSlot::CloseUpgrade() {
    upgradeOpened = false;
    if (!unlocked) return;
    if (Slot* s = mergeSlot.get()) {
        s->ToggleActive(true);
        s->gameObject().SetActive(true);
    }
    SetShown(upgradeSlot, false);
}

// Switches the collider on the merge slot's object, through which taps reach it; does nothing if
// either is absent.
void UpgradeableSlot::SetFeedbackCollider(bool enabled) {
    if (Slot* s = mergeSlot.get())
        if (auto* c = s->GetComponent<hf::Collider>()) c->SetEnabled(enabled);
}

void UpgradeableSlot::OnNotEnoughMoney() {
    ZarnokGame::EventSystem::EventManager::TriggerEvent(Events::OnNotEnoughMoney);
    // Repeated refusals restart the feedback instead of stacking a second tint and punch on the
    // first.
    tint_.Kill();
    punch_.Kill();
    // Stays off until the punch completes, about 0.4 s later, when the callback turns it on again.
    SetFeedbackCollider(false);
    hf::TweenEngine& tweens = engine().tweens();
    if (hf::Text* text = slotPriceText.get()) {
        hf::Ref<hf::Text> ref(text);
        auto getter = [ref] { return ref ? ref->color : hf::Color::White(); };
        auto setter = [ref](hf::Color c) {
            if (ref) ref->color = c;
        };
        hf::Sequence tint = tweens.NewSequence();
        tint.Append(tweens.To(getter, setter, hf::Color::Red(), 0.2f))
            .Append(tweens.To(getter, setter, hf::Color::White(), 0.2f))
            .SetLink(text->gameObject().handle());
        tint_ = tint;
    }
    // The callback goes through a reference, as the slot may be gone by the time the punch ends.
    hf::Ref<UpgradeableSlot> self(this);
    punch_ = hf::PunchScale(transform(), {0.1f, 0.1f, 0.1f}, 0.4f, 10, 1).OnComplete([self] {
        UpgradeableSlot* slot = self.get();
        if (!slot) return;
        slot->SetFeedbackCollider(true);
        // Sets the scale and colour outright, because feedback killed midway can leave both
        // between values and the next one starts from there.
        slot->transform().SetLocalScale({kRestingScale, kRestingScale, kRestingScale});
        if (hf::Text* t = slot->slotPriceText.get()) t->color = hf::Color::White();
    });
}

UpgradeableSlotData UpgradeableSlot::Save() const {
    UpgradeableSlotData data;
    Slot* s = mergeSlot.get();
    data.level = s ? s->level : 0;
    Placeable* egg = s ? s->active.get() : nullptr;
    // An egg that EggSlotOffer reports as offered is recorded as -1, just like an empty slot, so
    // Load does not bring it back.
    data.activeEgg = egg && !EggSlotOffer::IsOffered(*egg) ? egg->level : -1;
    return data;
}

void UpgradeableSlot::Load(const UpgradeableSlotData& data) {
    // Set first, so a Start that runs later leaves the restored state alone.
    isLoaded = true;
    Slot* s = mergeSlot.get();
    if (data.level > 0) {
        if (s) s->level = data.level;
        if (s) s->gameObject().SetActive(true);
        SetShown(lockSlot, false);
        unlocked = true;
    } else {
        if (s) s->gameObject().SetActive(false);
        SetShown(lockSlot, true);
        unlocked = false;
    }
    SetShown(upgradeSlot, false);
    // The test must keep -1 out: SpawnFree takes a negative number as the slot's own egg, so an
    // empty slot would come back filled. The level is restored above, before any egg is placed.
    if (data.activeEgg >= 0)
        if (SlotSpawner* sp = spawner.get()) sp->SpawnFree(data.activeEgg);
    Render();
}
