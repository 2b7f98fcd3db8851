#pragma once
// The Viewport to give Input: it answers through a chosen Camera, or, when none is chosen,
// through Camera::main() at each call, so scene loads that replace the camera need no rewiring.
// With no camera (or a destroyed one) there is no world: rays have a zero direction, which meets
// no plane and hits nothing, and world points land behind the screen (z = -1).
#include "platform/camera/Camera.h"
#include "platform/input/Viewport.h"

namespace hf {

class CameraViewport final : public Viewport {
public:
    /// Empty: follow Camera::main().
    Ref<Camera> camera;

    PointerRay ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const override;
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const override;

    /// The camera that answers now, or null.
    Camera* current() const;
};

}  // namespace hf
