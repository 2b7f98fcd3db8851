/*
 * Keeps a purchase button in step with its upgrade and carries out the purchase. Money events,
 * capacity changes, finished press animations and completed purchases all lead to Refresh, which
 * works out from scratch whether the button is usable and redraws colours and texts. No level or
 * price is cached here; each redraw reads the assets again. Start connects the capacity and
 * OnEnable the money event, and OnDestroy and OnDisable undo them.
 */
#include "game/economy/UpgradeButton.h"

#include <cctype>

#include "game/economy/AmountText.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeCapacity.h"
#include "game/economy/UpgradeManager.h"
#include "game/economy/UpgradePrice.h"
#include "game/economy/UpgradeRequirement.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "game/ui/ButtonParser.h"
#include "platform/engine/Engine.h"
#include "platform/services/Haptics.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::UpgradeSystem::UpgradeManager;

namespace {

std::string UpperEnglish(std::string text) {
    // toupper is undefined for negative char values, which bytes outside ASCII can be, hence the
    // cast.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The ad colour wins over the other two and leaves the icon alone. Otherwise the part also swaps
// its owner's icon, so a button without coloured parts keeps the sprite set in Start.
void ColoredPart::SetActive(bool isActive, UpgradeButton& owner, bool isAdActive) {
    hf::Image* target = image.get();
    if (isAdActive) {
        if (target) target->color = ad;
        return;
    }
    if (target) target->color = isActive ? active : inactive;
    if (owner.upgrade)
        if (hf::Image* icon = owner.iconImage.get()) icon->sprite = isActive ? owner.upgrade->icon : owner.upgrade->disabledIcon;
}

void UpgradeButton::Awake() {
    parser_ = gameObject().GetComponent<ButtonParser>();
    if (!parser_) parser_ = gameObject().AddComponent<ButtonParser>();
    if (!button) button = gameObject().GetComponent<hf::Button>();
}

void UpgradeButton::Start() {
    started_ = true;
    if (!upgrade) return;
    upgrade = UpgradeManager::Instance().Initialize(upgrade);
    if (hf::Image* icon = iconImage.get()) icon->sprite = upgrade->icon;
    if (ButtonParser* p = parser_.get())
        p->SetText("displayName", UpperEnglish(localizedName.empty() ? upgrade->displayName : localizedName), true);
    UpdateButtons();
    if (capacity) {
        hf::Ref<UpgradeButton> self(this);
        capacityConnection_ = capacity->OnChange.Connect([self](ZarnokGame::UpgradeSystem::UpgradeCapacity& c) {
            if (UpgradeButton* b = self.get()) b->OnCapacityChanged(c);
        });
    }
}

void UpgradeButton::OnEnable() {
    EventManager::StartListening(Events::OnMoneyChanged, this, &UpgradeButton::OnMoneyChanged);
    // Money events are missed while disabled, so the current amount is read on return; before
    // Start has run, Start does the first redraw.
    if (started_) OnMoneyChanged(SaveData::Money());
}

void UpgradeButton::OnDisable() {
    EventManager::StopListening(Events::OnMoneyChanged, this, &UpgradeButton::OnMoneyChanged);
}

void UpgradeButton::OnDestroy() {
    sequence_.Kill();
    if (capacity && capacityConnection_ >= 0) capacity->OnChange.Disconnect(capacityConnection_);
}

float UpgradeButton::Price() const {
    // Level 1 gives x = 0 and level 3 gives x = 2, so "250+x*250" costs 250 and 750.
    return upgrade && price ? price->Evaluate(float(upgrade->level - 1)) : 0.0f;
}

void UpgradeButton::OnMoneyChanged(float money) {
    if (upgrade) Refresh(money);
}

void UpgradeButton::OnCapacityChanged(ZarnokGame::UpgradeSystem::UpgradeCapacity&) {
    if (upgrade) UpdateButtons();
}

void UpgradeButton::UpdateButtons() { Refresh(SaveData::Money()); }

void UpgradeButton::Refresh(float money) {
    if (!upgrade) return;
    bool usable = true;
    if (upgrade->IsMaxed() || (capacity && capacity->IsMaxed())) {
        usable = false;
    } else if (Price() > money) {
        usable = false;
    } else {
        for (auto* r : requirements)
            if (r && !r->Evaluate(upgrade->level)) usable = false;
    }
    if (hf::Button* b = button.get()) b->interactable = usable;
    for (ColoredPart& part : coloredParts) part.SetActive(usable, *this, false);

    ButtonParser* p = parser_.get();
    if (!p) return;
    p->SetText("level", levelWord + std::to_string(upgrade->level), true);
    p->SetColor("level", defaultTextColor);
    // Only a maxed upgrade shows fullText; a full capacity disables the button but leaves the
    // price visible.
    if (upgrade->IsMaxed())
        p->SetFullText("price", fullText);
    else
        p->SetText("price", DefaultFloatText(Price()), true);
}

void UpgradeButton::Click() {
    hf::Button* b = button.get();
    if (sequence_.IsActive()) return;
    if (b) b->interactable = false;
    // Completion redraws the button, which makes it pressable again if it is still usable, also
    // after the early returns below.
    sequence_ = hf::PunchScale(transform(), {0.1f, 0.1f, 0.1f}, kPressTime, 10, 1)
                    .OnComplete(hf::IfAlive(this, &UpgradeButton::UpdateButtons));
    if (AudioManager* audio = AudioManager::Existing()) audio->PlayAudio(moneySound ? moneySound : audio->buySound);
    if (!upgrade) return;
    // Taken before the raise, because Price() follows the level: at level 1 with "250+x*250" the
    // cost is 250, but after the raise Price() gives 500.
    const float cost = Price();
    if (SaveData::Money() < cost) return;
    {
        // The charge and the level it bought: one commit.
        hf::StorageTransaction transaction;
        // Raised before charging, so a refused raise leaves with no money taken.
        if (!UpgradeManager::Instance().Upgrade(upgrade, 1)) return;
        SaveData::SetMoney(SaveData::Money() - cost);
    }
    UpdateButtons();
    if (b) b->interactable = false;  // until the press animation ends
    EventManager::TriggerEvent(Events::OnUpgrade, upgrade);
    EventManager::TriggerEvent(Events::OnAfterUpgrade, upgrade);
    Platform::Haptic(hf::HapticKind::SoftImpact);
}
