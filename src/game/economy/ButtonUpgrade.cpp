#include "game/economy/ButtonUpgrade.h"

#include "game/board/UpgradeableSlot.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"

using ZarnokGame::EventSystem::EventManager;

void ButtonUpgrade::OnEnable() {
    EventManager::StartListening(Events::OnMoneyChanged, this, &ButtonUpgrade::OnMoneyChanged);
    OnMoneyChanged(SaveData::Money());
}

// The slots settle after this button is first enabled: saved ones are restored before any Start,
// and a slot the scene gives bought counts as bought from its own Start, which runs before this
// one (the board builds its slots first).
void ButtonUpgrade::Start() { OnMoneyChanged(SaveData::Money()); }

void ButtonUpgrade::OnDisable() {
    EventManager::StopListening(Events::OnMoneyChanged, this, &ButtonUpgrade::OnMoneyChanged);
}

void ButtonUpgrade::OnMoneyChanged(float money) {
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
