/*
 * Shows and hides one canvas, switching its scene object and the canvas component together. Awake
 * settles the name and canvas first; a descriptor that finds no canvas destroys itself.
 */
#include "game/framework/CanvasObject.h"

#include "game/framework/DescriptorName.h"
#include "game/framework/EventManager.h"
#include "platform/engine/Engine.h"

namespace ZarnokGame::UISystem {

using EventSystem::EventManager;

void CanvasObject::ResolveDefaults() {
    name = DescriptorName(name, gameObject().name());
    if (!canvas) canvas = gameObject().GetComponentInChildren<hf::Canvas>(true);
}

void CanvasObject::Awake() {
    ResolveDefaults();
    if (!canvas) engine().Destroy(this);
}

void CanvasObject::OnDestroy() {
    // The manager subscribed us; a descriptor that goes first must not leave stale listeners behind.
    for (const auto& e : eventNamesToActivate) EventManager::StopListening(e, this, &CanvasObject::ActivateCanvas);
    for (const auto& e : eventNamesToDeactivate) EventManager::StopListening(e, this, &CanvasObject::DeactivateCanvas);
}

void CanvasObject::Init() {
    // Copied once per call, so a later change of priority needs another Init.
    if (hf::Canvas* c = canvas.get()) c->sortingOrder = priority;
}

void CanvasObject::ActivateCanvas() {
    if (hf::Canvas* c = canvas.get()) {
        // Both switches are set, so a canvas that was disabled on an active object, or enabled on
        // an inactive one, also shows.
        c->gameObject().SetActive(true);
        c->SetEnabled(true);
    }
}

void CanvasObject::DeactivateCanvas() {
    if (hf::Canvas* c = canvas.get()) {
        c->SetEnabled(false);
        c->gameObject().SetActive(false);
    }
}

}  // namespace ZarnokGame::UISystem
