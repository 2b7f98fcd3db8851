/*
 * Maps between screen pixels and world space for a pinhole camera; both directions share the same
 * half-angle tangent and aspect ratio.
 */
#include "platform/input/PerspectiveViewport.h"

namespace hf {

float PerspectiveViewport::TanHalfFov() const {
    float fov = std::clamp(fieldOfView, 1e-3f, 179.9f);
    return std::tan(fov * kDeg2Rad * 0.5f);
}

PointerRay PerspectiveViewport::ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const {
    float w = std::max(screenSize.x, 1.0f), h = std::max(screenSize.y, 1.0f);
    float t = TanHalfFov();
    // Pixels become -1..1 on a plane at depth 1: x = w gives t * aspect, the right edge.
    Vec3 local{(2 * screenPoint.x / w - 1) * t * (w / h), (2 * screenPoint.y / h - 1) * t, 1};
    return {position, (rotation * local).Normalized()};
}

Vec3 PerspectiveViewport::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    float w = std::max(screenSize.x, 1.0f), h = std::max(screenSize.y, 1.0f);
    Vec3 local = rotation.Inverse() * (world - position);
    // Dividing by such a depth would blow up or mirror the point.
    if (local.z <= 1e-6f) return {0, 0, local.z};
    float t = TanHalfFov();
    float ndcX = local.x / (local.z * t * (w / h)), ndcY = local.y / (local.z * t);
    return {(ndcX + 1) * 0.5f * w, (ndcY + 1) * 0.5f * h, local.z};
}

}  // namespace hf
