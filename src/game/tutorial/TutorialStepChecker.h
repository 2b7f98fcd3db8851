#pragma once
#include "platform/core/Component.h"

namespace ZarnokGame::TutorialSystem {

/// Base of every tutorial step: disabled until the manager makes it the active step, then asked
/// every frame whether the player has done what it waits for.
class TutorialStepChecker : public hf::Component {
public:
    virtual void CheckStep() {}
    void Update() override { CheckStep(); }
};

}  // namespace ZarnokGame::TutorialSystem
