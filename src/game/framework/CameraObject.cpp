/*
 * Switches one camera view by activating or deactivating the virtual camera's scene object, and
 * passes priority and shake on to that camera. Awake settles the name and camera first; a
 * descriptor that finds no camera destroys itself.
 */
#include "game/framework/CameraObject.h"

#include "game/framework/DescriptorName.h"
#include "game/framework/EventManager.h"
#include "platform/engine/Engine.h"

namespace ZarnokGame::CameraSystem {

using EventSystem::EventManager;

void CameraObject::ResolveDefaults() {
    name = DescriptorName(name, gameObject().name());
    if (!camera) camera = gameObject().GetComponentInChildren<hf::VirtualCamera>(true);
}

void CameraObject::Awake() {
    ResolveDefaults();
    if (!camera) engine().Destroy(this);
}

void CameraObject::OnDestroy() {
    // Listeners are removed by event name, so the lists must still hold the names that were wired.
    for (const auto& e : eventNamesToActivate) EventManager::StopListening(e, this, &CameraObject::ActivateCamera);
    for (const auto& e : eventNamesToDeactivate) EventManager::StopListening(e, this, &CameraObject::DeactivateCamera);
}

void CameraObject::Init() {
    if (hf::VirtualCamera* v = camera.get()) v->priority = priority;
}

void CameraObject::ActivateCamera() {
    if (hf::VirtualCamera* v = camera.get()) v->gameObject().SetActive(true);
}

void CameraObject::DeactivateCamera() {
    if (hf::VirtualCamera* v = camera.get()) v->gameObject().SetActive(false);
}

void CameraObject::ShakeCamera(float shakingPower) {
    // Nothing here fades the gain; it stays until the next call or ClearCameraShake.
    if (hf::VirtualCamera* v = camera.get()) v->noiseGain = shakingPower;
}

void CameraObject::ClearCameraShake() { ShakeCamera(0); }

}  // namespace ZarnokGame::CameraSystem
