/*
 * Steps forward through the list by index: NextTutorial shuts down the active step, advances, and
 * either opens the next one or closes the tutorial. Start enters the same path with the index at
 * -1, so that nothing is shut down first. A finished or already completed tutorial ends in
 * CloseTutorialSystem, which stores completion, hides the tutorial canvas and shows the upgrade
 * button and start panel.
 */
#include "game/tutorial/TutorialManager.h"

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"

namespace ZarnokGame::TutorialSystem {

using ZarnokGame::EventSystem::EventManager;

void TutorialManager::Start() {
    // The main tutorial counts as done through either its own flag or the keyed one; other keys
    // have only the keyed one.
    const bool done = (tutorialKey == "main" && SaveData::IsTutorialFinished()) || SaveData::GetBool(tutorialKey);
    // Steps wait, disabled, until their turn comes.
    for (Tutorial& t : tutorials)
        if (TutorialStepChecker* step = t.stepChecker.get()) step->SetEnabled(false);
    if (done) {
        CloseTutorialSystem();
    } else {
        NextTutorial();
    }
}

void TutorialManager::Show(std::vector<hf::Ref<hf::GameObject>>& list, int index, bool visible) {
    if (index < 0 || index >= int(list.size())) return;
    if (hf::GameObject* go = list[size_t(index)].get()) go->SetActive(visible);
}

void TutorialManager::NextTutorial() {
    if (isTutorialFinished) return;
    if (activeTutorialIndex >= 0) {
        if (TutorialStepChecker* step = tutorials[size_t(activeTutorialIndex)].stepChecker.get()) step->SetEnabled(false);
        Show(tutorialCams, activeTutorialIndex, false);
        Show(tutorialImages, activeTutorialIndex, false);
    }
    ++activeTutorialIndex;
    // With no steps at all, index 0 already reaches the end, so the tutorial closes on the first
    // call.
    if (activeTutorialIndex >= int(tutorials.size())) {
        CloseTutorialSystem();
        return;
    }
    Show(tutorialCams, activeTutorialIndex, true);
    Show(tutorialImages, activeTutorialIndex, true);
    const Tutorial& t = tutorials[size_t(activeTutorialIndex)];
    if (hf::Text* text = messageField.get()) text->text = t.message;
    if (TutorialStepChecker* step = t.stepChecker.get()) step->SetEnabled(true);
}

TutorialStepChecker* TutorialManager::ActiveStep() const {
    if (isTutorialFinished || activeTutorialIndex < 0 || activeTutorialIndex >= int(tutorials.size())) return nullptr;
    return tutorials[size_t(activeTutorialIndex)].stepChecker.get();
}

void TutorialManager::CloseTutorialSystem() {
    // Set before the event, so a listener that calls NextTutorial returns at once instead of
    // closing a second time.
    isTutorialFinished = true;
    EventManager::TriggerEvent(Events::OnTutorialFinished);
    if (tutorialKey == "main") {
        SaveData::SetIsTutorialFinished(true);
    } else {
        SaveData::SetBool(tutorialKey, true);
    }
    if (hf::GameObject* canvas = CanvasTutorial.get()) canvas->SetActive(false);
    if (hf::GameObject* button = upgradeButton.get()) button->SetActive(true);
    if (hf::GameObject* panel = startPanel.get()) panel->SetActive(true);
}

}  // namespace ZarnokGame::TutorialSystem
