#include "game/economy/ButtonUpgrade.h"

#include "game/board/UpgradeableSlot.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"

using ZarnokGame::EventSystem::EventManager;

void ButtonUpgrade::OnEnable() {
    EventManager::StartListening(Events::OnMoneyChanged, this, &ButtonUpgrade::OnMoneyChanged);
    OnMoneyChanged(SaveData::Money());
}

// Saved slots are restored before Start, after this button was first enabled.
void ButtonUpgrade::Start() { OnMoneyChanged(SaveData::Money()); }

void ButtonUpgrade::OnDisable() {
    EventManager::StopListening(Events::OnMoneyChanged, this, &ButtonUpgrade::OnMoneyChanged);
}

void ButtonUpgrade::LateUpdate() {
    if (!recheck_) return;
    OnMoneyChanged(SaveData::Money());
    recheck_ = false;
}

void ButtonUpgrade::OnMoneyChanged(float money) {
    recheck_ = true;
    hf::GameObject* overlay = disabledButton.get();
    if (!overlay || slots.empty()) return;
    bool affordable = false;
    for (auto& ref : slots) {
        UpgradeableSlot* slot = ref.get();
        // What the slot itself would charge: a slot not bought yet has no upgrade to sell.
        if (slot && slot->Unlocked() && slot->UpgradeCost() <= money) {
            affordable = true;
            break;
        }
    }
    overlay->SetActive(!affordable);
}
