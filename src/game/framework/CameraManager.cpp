/*
 * Keeps a list of the scene's camera descriptors and switches their virtual cameras on and off.
 * Enabling rebuilds the list, sets each view's starting state and subscribes it to its bus events;
 * disabling unsubscribes them. The public calls look a view up by name or by virtual camera, then
 * act on the first match. Activate is the shared path that moves currentCameraObject from one view
 * to the next.
 */
#include "game/framework/CameraManager.h"

#include "game/framework/EventManager.h"

namespace ZarnokGame::CameraSystem {

using EventSystem::EventManager;

void CameraManager::OnEnable() {
    cameraObjects.clear();
    currentCameraObject = nullptr;
    for (CameraObject* c : engine().FindObjectsOfType<CameraObject>(true)) {
        // A descriptor may be collected before its own Awake has run, so its name and camera are
        // settled here, ahead of the filter that drops views without a camera.
        c->ResolveDefaults();
        cameraObjects.emplace_back(c);
    }
    std::erase_if(cameraObjects, [](const hf::Ref<CameraObject>& c) { return !c || !c->camera; });
    for (auto& ref : cameraObjects) {
        CameraObject* c = ref.get();
        c->Init();
        // Several views may start switched on, but one becomes current: with priorities 10, 20, 20
        // in list order it is the second.
        if (c->shouldStartActive) {
            c->ActivateCamera();
            // Ties keep the earlier view.
            if (!currentCameraObject || c->priority > currentCameraObject->priority) currentCameraObject = c;
        } else {
            c->DeactivateCamera();
        }
        // The view itself is the receiver, so the same view and method given to StopListening
        // match this entry, both in OnDisable and in the view's own OnDestroy.
        for (const auto& e : c->eventNamesToActivate) EventManager::StartListening(e, c, &CameraObject::ActivateCamera);
        for (const auto& e : c->eventNamesToDeactivate)
            EventManager::StartListening(e, c, &CameraObject::DeactivateCamera);
    }
}

void CameraManager::OnDisable() {
    for (auto& ref : cameraObjects) {
        CameraObject* c = ref.get();
        // A view destroyed since the list was built leaves an empty reference here; its own
        // OnDestroy has already unsubscribed it.
        if (!c) continue;
        for (const auto& e : c->eventNamesToActivate) EventManager::StopListening(e, c, &CameraObject::ActivateCamera);
        for (const auto& e : c->eventNamesToDeactivate)
            EventManager::StopListening(e, c, &CameraObject::DeactivateCamera);
    }
    currentCameraObject = nullptr;
}

CameraObject* CameraManager::FindByName(std::string_view name) const {
    for (auto& ref : cameraObjects)
        if (CameraObject* c = ref.get(); c && c->name == name) return c;
    return nullptr;
}

CameraObject* CameraManager::FindByCamera(const hf::VirtualCamera* camera) const {
    if (!camera) return nullptr;
    for (auto& ref : cameraObjects)
        if (CameraObject* c = ref.get(); c && c->camera.get() == camera) return c;
    return nullptr;
}

bool CameraManager::Activate(CameraObject* found) {
    // Switching off comes before switching on, so activating the view that is already current ends
    // with it on; the other order would leave it off.
    if (CameraObject* current = currentCameraObject.get()) current->DeactivateCamera();
    if (!found) return false;
    found->ActivateCamera();
    currentCameraObject = found;
    return true;
}

bool CameraManager::ActivateWithName(std::string_view name) { return Activate(FindByName(name)); }

bool CameraManager::ActivateWithVirtualCamera(const hf::VirtualCamera* camera) {
    return Activate(FindByCamera(camera));
}

bool CameraManager::DeactivateWithName(std::string_view name) {
    CameraObject* c = FindByName(name);
    // If this view is the current one it stays current, so a later ShakeCurrentCamera still goes
    // to it.
    if (c) c->DeactivateCamera();
    return c != nullptr;
}

bool CameraManager::DeactivateWithVirtualCamera(const hf::VirtualCamera* camera) {
    CameraObject* c = FindByCamera(camera);
    if (c) c->DeactivateCamera();
    return c != nullptr;
}

bool CameraManager::ShakeCurrentCamera(float shakingPower) {
    CameraObject* current = currentCameraObject.get();
    if (!current) return false;
    current->ShakeCamera(shakingPower);
    return true;
}

void CameraManager::ChangeTarget(std::string_view name, hf::GameObject* target) {
    if (CameraObject* c = FindByName(name); c && c->camera) c->camera->follow = target;
}

void CameraManager::ChangeLookAt(std::string_view name, hf::GameObject* target) {
    if (CameraObject* c = FindByName(name); c && c->camera) c->camera->lookAt = target;
}

}  // namespace ZarnokGame::CameraSystem
