#pragma once
#include "platform/input/Viewport.h"

namespace hf {

/// A pinhole camera at `position` looking along rotation * +Z, with +Y up on the screen.
class PerspectiveViewport final : public Viewport {
public:
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;  ///< vertical, degrees, in (0, 180)

    PointerRay ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const override;
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const override;

private:
    float TanHalfFov() const;
};

}  // namespace hf
