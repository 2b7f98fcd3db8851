/*
 * Enabling a step points the hand or sets up the screen, and a button press or, for WinBattle, an
 * event finishes it. Presses that arrive while the step is not active and enabled are dropped
 * before they change anything. Steps differ in whether they call DestroyHand(): a hand SpeedUp
 * leaves behind stays until WinBattle empties the manager's hand canvas.
 */
#include "game/tutorial/ButtonSteps.h"

#include "game/framework/CanvasLoading.h"
#include "game/framework/EventManager.h"
#include "game/framework/LevelManager.h"
#include "game/framework/SaveData.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::LevelSystem::LevelManager;
using ZarnokGame::TutorialSystem::TutorialManager;

namespace {

constexpr float kHandDelay = 0.5f;

void ShowManagersUpgradeButton() {
    if (hf::GameObject* b = TutorialManager::Instance().upgradeButton.get()) b->SetActive(true);
}

}  // namespace

// ---- SpeedUp

void SpeedUp::OnEnable() {
    if (speedButton) ClickAt(*speedButton);
}

void SpeedUp::Click() {
    if (!isActiveAndEnabled()) return;
    // Taps 1 to 5 return here and the sixth goes on. The count is not reset on enable, so taps
    // made before a disable still count.
    if (++clickCount < kTaps) return;
    EventManager::TriggerEvent(Events::OnGameStarted);
    ShowManagersUpgradeButton();
    Complete();
}

void SpeedUpNew::OnEnable() {
    SetColliders(slotColliders, false);
    if (hf::Button* b = upgradeButton.get()) b->interactable = false;
    if (speedButton) ClickAt(*speedButton);
}

void SpeedUpNew::Click() {
    if (!isActiveAndEnabled()) return;
    if (++clickCount < SpeedUp::kTaps) return;
    SetColliders(slotColliders, true);
    if (hf::Button* b = upgradeButton.get()) b->interactable = true;
    ShowManagersUpgradeButton();
    DestroyHand();
    Complete();
}

// ---- OpenUpgradeNew

void OpenUpgradeNew::OnEnable() {
    SetColliders(eggColliders, false);
    if (hf::GameObject* c = upgradeCanvas.get()) c->SetActive(true);
    After(kHandDelay, [this] {
        if (upgradeButton) ClickAt(*upgradeButton);
    });
}

void OpenUpgradeNew::OpenUpgrade() {
    if (!isActiveAndEnabled()) return;
    // The test for an empty list is needed because front() on an empty vector is undefined. The
    // other colliders stay off after this step.
    if (!eggColliders.empty()) SetColliders({eggColliders.front()}, true);
    DestroyHand();
    Complete();
}

// ---- WinBattle

void WinBattle::OnEnable() {
    EventManager::StartListening(Events::OnGameFinished, this, &WinBattle::OnGameFinished);
}

void WinBattle::OnDisable() {
    EventManager::StopListening(Events::OnGameFinished, this, &WinBattle::OnGameFinished);
    TutorialStepChecker::OnDisable();
}

void WinBattle::OnGameFinished() {
    // Hands left pointing by earlier steps (the speed button's) have nothing more to show.
    if (hf::GameObject* canvas = TutorialManager::Instance().CanvasHand.get())
        for (hf::Transform* child : canvas->transform().children()) hf::Destroy(&child->gameObject());
    // The transaction lives to the end of the function, so it spans the payment and the flag;
    // stored apart, a quit between them could leave the reward paid but unmarked.
    hf::StorageTransaction commit;
    // With 30 in hand and a reward of 100, the first win leaves 130, and a replay finds the key
    // set and adds nothing. The key is set even when both rewards are 0.
    if (!SaveData::GetBool(rewardKey)) {
        if (reward > 0) SaveData::SetMoney(SaveData::Money() + reward);
        if (resourceReward > 0) SaveData::SetResource(SaveData::Resource() + resourceReward);
        SaveData::SetBool(rewardKey, true);
    }
    Complete();
}

// ---- GoVillage

void GoVillage::OnEnable() {
    for (const auto& c : confetties)
        if (hf::ParticleSystem* p = c.get()) p->Play();
    if (hf::GameObject* canvas = VillageButtonCanvas.get()) canvas->SetActive(true);
    if (villageButton) ClickAt(*villageButton);
}

void GoVillage::Click() {
    if (!isActiveAndEnabled()) return;
    ShowManagersUpgradeButton();
    Complete();
    LevelManager::Instance().OpenTutorialLevel(1);
}

// ---- StartBattle

void StartBattle::OnEnable() {
    if (buttonPlay) ClickAt(*buttonPlay);
}

void StartBattle::Click() {
    if (!isActiveAndEnabled()) return;
    DestroyHand();
    // The callback captures nothing, so it does not depend on this step still existing when it
    // runs.
    CanvasLoading::CloseThen([] { LevelManager::Instance().OpenMap(); });
    Complete();
}
