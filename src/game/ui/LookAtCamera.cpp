/*
 * Takes the camera's forward direction instead of aiming at its position, so objects using this
 * stay parallel to one another.
 */
#include "game/ui/LookAtCamera.h"

#include "platform/core/GameObject.h"

void LookAtCamera::Start() { camera_ = hf::Camera::main(); }

void LookAtCamera::LateUpdate() {
    if (hf::Camera* cam = camera_.get()) transform().SetRotation(hf::Quat::LookRotation(cam->transform().forward()));
}
