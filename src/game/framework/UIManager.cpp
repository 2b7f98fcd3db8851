/*
 * Shows and hides canvases by event or by name. OnEnable gathers the CanvasObjects, puts each in
 * its starting state and subscribes it to its own event names; OnDisable takes those subscriptions
 * back. The list is built just there, so a canvas created later is unknown until the manager is
 * enabled again.
 */
#include "game/framework/UIManager.h"

#include "game/framework/EventManager.h"

namespace ZarnokGame::UISystem {

using EventSystem::EventManager;

void UIManager::OnEnable() {
    canvasObjects.clear();
    for (CanvasObject* c : engine().FindObjectsOfType<CanvasObject>(true)) {
        c->ResolveDefaults();
        canvasObjects.emplace_back(c);
    }
    // Has to follow ResolveDefaults, since it tests the canvas field as that call leaves it. The
    // loop below relies on it and uses each entry without a null check.
    std::erase_if(canvasObjects, [](const hf::Ref<CanvasObject>& c) { return !c || !c->canvas; });
    for (auto& ref : canvasObjects) {
        CanvasObject* c = ref.get();
        c->Init();
        if (c->shouldStartActive)
            c->ActivateCanvas();
        else
            c->DeactivateCanvas();
        for (const auto& e : c->eventNamesToActivate) EventManager::StartListening(e, c, &CanvasObject::ActivateCanvas);
        for (const auto& e : c->eventNamesToDeactivate)
            EventManager::StartListening(e, c, &CanvasObject::DeactivateCanvas);
    }
}

void UIManager::OnDisable() {
    for (auto& ref : canvasObjects) {
        CanvasObject* c = ref.get();
        // A canvas object may have been destroyed since OnEnable.
        if (!c) continue;
        for (const auto& e : c->eventNamesToActivate) EventManager::StopListening(e, c, &CanvasObject::ActivateCanvas);
        for (const auto& e : c->eventNamesToDeactivate)
            EventManager::StopListening(e, c, &CanvasObject::DeactivateCanvas);
    }
}

CanvasObject* UIManager::Find(std::string_view name) const {
    // With duplicate names, the first in the list answers.
    for (auto& ref : canvasObjects)
        if (CanvasObject* c = ref.get(); c && c->name == name) return c;
    return nullptr;
}

void UIManager::ActivateWithName(std::string_view name) {
    if (CanvasObject* c = Find(name)) c->ActivateCanvas();
}

void UIManager::DeactivateWithName(std::string_view name) {
    if (CanvasObject* c = Find(name)) c->DeactivateCanvas();
}

}  // namespace ZarnokGame::UISystem
