#pragma once
// The screens of a battle scene: the start screen, the defeat screen, the revive and health-refill
// offers. The won battle's screen is the success screen (SuccessScreen.h). Each is an overlay canvas in the scene being built; those with a
// CanvasObject are shown and hidden by the scene's UIManager on the events named below.
class HealthBar;
namespace hf {
class GameObject;
}

namespace content {

/// A start button over the lane, its centre `height` canvas units above the screen's bottom edge;
/// hidden on "OnGameStarted". Returns the panel holding the button and its hint.
hf::GameObject* BuildStartScreen(float height);
/// Shown on "OnGameFailed": pays `reward` money and offers to replay the level.
void BuildDefeatScreen(int reward);
/// The revive offer (RV_RevivePanel), shown when the offer "RV_Revive" is announced.
void BuildRevivePanel();
/// The health-refill offer (RV_RefillHealth) for the player's base's bar.
void BuildRefillPanel(HealthBar& playerBar);

}  // namespace content
