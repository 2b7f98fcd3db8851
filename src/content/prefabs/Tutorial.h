#pragma once
// The tutorial's look: the pointing hand, the overlay with the step's message, the canvases of
// the buttons that only the tutorial shows, the celebration and the arrow down the lane.
//
// Object names: CanvasTutorial with MessagePanel and TutorialMessage; CanvasHand (hands are
// created under it, named Hand_<step>); VillageButtonCanvas with VillageButton; PlayButtonCanvas
// with PlayButton; TutorialArrow; Confetti<i>.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace hf {
class Button;
class ParticleSystem;
class Text;
}  // namespace hf

namespace content {

/// The hand template: its pivot up and right of the fingertip by TutorialHand::kFingertipOffset.
const hf::Prefab& TutorialHandPrefab();

struct TutorialOverlay {
    hf::Ref<hf::GameObject> canvas;  ///< the manager's CanvasTutorial
    hf::Ref<hf::Text> message;
    hf::Ref<hf::GameObject> handCanvas;
};
/// The message panel hangs `messageTop` canvas units below the screen's top edge.
TutorialOverlay BuildTutorialOverlay(float messageTop);

/// A hidden overlay holding one pill button.
struct TutorialButton {
    hf::GameObject* canvas;  ///< what a step shows and hides
    hf::Button* button;
};
TutorialButton BuildTutorialButton(const char* canvasName, const char* buttonName, const char* en, const char* tr,
                                   hf::Vec2 position);

/// A hidden world arrow at `at`, turning towards `target`.
hf::GameObject* BuildTutorialArrow(hf::Vec3 at, hf::GameObject* target);

/// Bursts of confetti at `points`, waiting to be played.
std::vector<hf::Ref<hf::ParticleSystem>> BuildConfetti(const std::vector<hf::Vec3>& points);

/// The text for the device's language: `tr` on a Turkish device, `en` everywhere else.
std::string Localized(const char* en, const char* tr);

}  // namespace content
