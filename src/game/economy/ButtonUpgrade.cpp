#include "game/economy/ButtonUpgrade.h"

#include "game/board/UpgradeableSlot.h"
#include "game/economy/UpgradePrice.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"

using ZarnokGame::EventSystem::EventManager;

void ButtonUpgrade::OnEnable() {
    EventManager::StartListening(Events::OnMoneyChanged, this, &ButtonUpgrade::OnMoneyChanged);
    OnMoneyChanged(SaveData::Money());
}

void ButtonUpgrade::OnDisable() {
    EventManager::StopListening(Events::OnMoneyChanged, this, &ButtonUpgrade::OnMoneyChanged);
}

void ButtonUpgrade::OnMoneyChanged(float money) {
    hf::GameObject* overlay = disabledButton.get();
    if (!overlay) return;
    for (auto& ref : slots) {
        UpgradeableSlot* slot = ref.get();
        if (!slot) continue;
        ZarnokGame::UpgradeSystem::UpgradePrice fallback;
        auto* formula = slot->upgradePrice ? slot->upgradePrice : &fallback;
        // One level ahead of the price the slot charges: a hint of what is within reach.
        if (formula->Evaluate(float(slot->level())) <= money) {
            overlay->SetActive(false);
            return;
        }
        overlay->SetActive(true);
    }
}
