#pragma once
// Runs a scene's tutorial: a linear list of steps, one active at a time, and the stored flag that
// the tutorial under `tutorialKey` has been completed ("main" is the first-time player's tutorial).
// A completed tutorial is closed again, without running a step, every time its scene starts.
#include <string>
#include <vector>

#include "game/framework/SingletonComponent.h"
#include "game/tutorial/TutorialStepChecker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Text.h"

namespace ZarnokGame::TutorialSystem {

/// One step: the message shown while it is active and the component that tests it.
struct Tutorial {
    std::string message;
    hf::Ref<TutorialStepChecker> stepChecker;
};

class TutorialManager final : public ZarnokGame::Singleton::SingletonComponent<TutorialManager> {
public:
    std::string tutorialKey = "main";
    hf::Ref<hf::Text> messageField;
    const hf::Prefab* hand = nullptr;  ///< template of the pointing hand (a TutorialHand); steps make their own
    hf::Ref<hf::GameObject> CanvasTutorial;
    hf::Ref<hf::GameObject> CanvasHand;
    hf::Ref<hf::GameObject> upgradeButton;
    hf::Ref<hf::GameObject> startPanel;
    std::vector<Tutorial> tutorials;
    int activeTutorialIndex = -1;
    bool isTutorialFinished = false;
    /// Optional, one entry per step when present: a view and an illustration shown during it.
    std::vector<hf::Ref<hf::GameObject>> tutorialCams;
    std::vector<hf::Ref<hf::GameObject>> tutorialImages;

    void Start() override;
    /// Finishes the active step and starts the next; after the last one closes the tutorial.
    void NextTutorial();
    /// The step under way, or nullptr before the first and after the last.
    TutorialStepChecker* ActiveStep() const;

private:
    void CloseTutorialSystem();
    static void Show(std::vector<hf::Ref<hf::GameObject>>& list, int index, bool visible);
};

}  // namespace ZarnokGame::TutorialSystem
