/*
 * Rewrites the field of view of the camera on its own object from the screen's shape.
 */
#include "game/ui/FOVChanger.h"

#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

float FOVChanger::AdjustedFieldOfView(float fovDegrees, float aspect) {
    // 60 degrees at aspect 0.5: atan(0.577 / 0.5) is 49.1 degrees, and times 1.35 that gives about
    // 66.3.
    return std::atan(std::tan(fovDegrees * hf::kPi / 180.0f * 0.5f) / aspect) * 1.35f * 180.0f / hf::kPi;
}

void FOVChanger::Start() {
    auto* camera = GetComponent<hf::Camera>();
    if (!camera) return;
    hf::Vec2 screen = engine().input().screenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    camera->fieldOfView = AdjustedFieldOfView(camera->fieldOfView, screen.x / screen.y);
}
