#pragma once
// Base of every tutorial step: disabled until the manager makes it the active step, then asked
// every frame whether the player has done what it waits for. While active a step usually shows its
// own hand (created from the manager's template) pointing at what to tap or drag.
#include <functional>
#include <vector>

#include "game/tutorial/TutorialHand.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace hf {
class Collider;
}

namespace ZarnokGame::TutorialSystem {

class TutorialStepChecker : public hf::Component {
public:
    /// The step's own hand, from its set-up until it completes (steps whose hand stays keep it).
    hf::Ref<TutorialHand> hand;

    virtual void CheckStep() {}
    void Update() override { CheckStep(); }
    void OnDisable() override;

    /// Screen pixels where the player sees `go`: the centre of a UI element, else where the main
    /// camera shows the object's position.
    static hf::Vec2 ScreenPointOf(const hf::GameObject& go);

protected:
    /// The hand, created on first use from the manager's template under its CanvasHand (or its
    /// CanvasTutorial when `onTutorialCanvas`). Null when the manager has no template.
    TutorialHand* Hand(bool onTutorialCanvas = false);
    void DestroyHand();
    /// Taps or drags at the objects shown: the hand placed kFingertipOffset from their screen points.
    void ClickAt(const hf::GameObject& target, bool onTutorialCanvas = false);
    void DragBetween(const hf::GameObject& from, const hf::GameObject& to);
    /// Runs `fn` after `seconds` of unscaled time, unless the step is disabled first.
    void After(float seconds, std::function<void()> fn);
    /// Hands over to the next step.
    void Complete();

    static void SetColliders(const std::vector<hf::Ref<hf::Collider>>& colliders, bool enabled);
    /// Enables or disables the collider on `go` (and its children).
    static void SetCollider(hf::GameObject* go, bool enabled);
    /// Shows `go` and scales it (from nothing when it was hidden) to UpgradeableSlot's resting scale
    /// over 0.25 s.
    void PopIn(hf::GameObject* go);

private:
    hf::Tween delayed_;
};

}  // namespace ZarnokGame::TutorialSystem
