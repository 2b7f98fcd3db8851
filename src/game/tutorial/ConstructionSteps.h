#pragma once
// Tutorial steps of the village: opening the construction screen and building the first structure.
#include "game/tutorial/TutorialStepChecker.h"
#include "platform/core/GameObject.h"

class Builder;

/// Waits for Click() on the construction button; then hides the canvas that holds the button.
class OpenConstruction : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    hf::Ref<hf::GameObject> buttonConstructionCanvas;
    hf::Ref<hf::GameObject> buttonConstruction;
    void OnEnable() override;
    void Click();
};

/// Waits for the builder to complete its first structure; then closes construction
/// ("OnConstructionExit"). The hand rests on `buildControl` (what to hold), when set. Out of
/// resource before the structure stands, the lesson is passed over rather than left waiting.
class CompleteConstruction : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    hf::Ref<hf::GameObject> buttonConstruction;
    hf::Ref<Builder> builder;
    hf::Ref<hf::GameObject> buildControl;
    void OnEnable() override;
    void CheckStep() override;

private:
    bool pointed_ = false;
};
