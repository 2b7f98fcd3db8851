#pragma once
// The camera as the pointer needs it: screen points to world rays and world points to screen points.
// The camera rig implements it; PerspectiveViewport is a plain one for tools and tests.
#include <optional>

#include "platform/core/Math.h"

namespace hf {

/// A half-line in world space; `direction` has unit length.
struct PointerRay {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray meets the horizontal plane y = height, or nothing when it runs parallel to
    /// the plane or away from it.
    std::optional<Vec3> IntersectHorizontalPlane(float height) const {
        if (std::abs(direction.y) < 1e-6f) return std::nullopt;
        float t = (height - origin.y) / direction.y;
        if (t < 0) return std::nullopt;
        Vec3 p = At(t);
        p.y = height;  // exact, so a dragged object keeps its height
        return p;
    }
};

class Viewport {
public:
    virtual ~Viewport() = default;
    /// `screenPoint` and `screenSize` in pixels, bottom-left origin, y up.
    virtual PointerRay ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const = 0;
    /// x and y in pixels (bottom-left origin); z the depth in front of the camera in world units,
    /// zero or negative for points at or behind it.
    virtual Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const = 0;
};

}  // namespace hf
