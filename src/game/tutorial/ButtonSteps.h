#pragma once
// Tutorial steps on the screen's buttons: speeding up, opening the upgrades, winning the battle,
// going to the village and on to the map. A button's Click() (or OpenUpgrade()) is wired to it in
// the scene data and counts only while its step is the active one.
#include <string>
#include <vector>

#include "game/tutorial/TutorialStepChecker.h"
#include "platform/core/GameObject.h"

namespace hf {
class Button;
class ParticleSystem;
}  // namespace hf

/// Waits for the sixth tap on the speed button; then starts the battle ("OnGameStarted") and shows
/// the manager's upgrade button. Its hand stays on the speed button.
class SpeedUp : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    static constexpr int kTaps = 6;
    int clickCount = 0;
    /// What the hand points at.
    hf::Ref<hf::GameObject> speedButton;
    void OnEnable() override;
    void Click();
};

/// SpeedUp with the board's `slotColliders` and `upgradeButton` out of reach meanwhile; it does not
/// start the battle, and its hand goes when it is done.
class SpeedUpNew : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    std::vector<hf::Ref<hf::Collider>> slotColliders;
    hf::Ref<hf::Button> upgradeButton;
    int clickCount = 0;
    hf::Ref<hf::GameObject> speedButton;
    void OnEnable() override;
    void Click();
};

/// Waits for OpenUpgrade() (the upgrade button), with `upgradeCanvas` shown and the
/// `eggColliders` out of reach; then gives back only the first of them.
class OpenUpgradeNew : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    std::vector<hf::Ref<hf::Collider>> eggColliders;
    hf::Ref<hf::GameObject> upgradeButton;
    hf::Ref<hf::GameObject> upgradeCanvas;
    void OnEnable() override;
    void OpenUpgrade();
};

/// Waits, without a hand, for the battle to be won ("OnGameFinished"); then takes away the hands
/// earlier steps left and pays the tutorial's reward, once: the payment and `rewardKey` are stored in one commit, so a tutorial replayed after
/// a quit wins its battle again for nothing.
class WinBattle : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    float reward = 0;
    int resourceReward = 0;
    /// Preference set once the reward is paid.
    std::string rewardKey = "TutorialReward";
    void OnEnable() override;
    void OnDisable() override;
    void OnGameFinished();
};

/// Celebrates with `confetties`, shows the village button and waits for its Click(); then opens
/// the second tutorial scene. Its hand stays.
class GoVillage : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    hf::Ref<hf::GameObject> villageButton;
    hf::Ref<hf::GameObject> VillageButtonCanvas;
    std::vector<hf::Ref<hf::ParticleSystem>> confetties;
    void OnEnable() override;
    void Click();
};

/// Waits for Click() on the play button; then closes the loading curtain and opens the level map.
class StartBattle : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    hf::Ref<hf::GameObject> buttonPlay;
    void OnEnable() override;
    void Click();
};
