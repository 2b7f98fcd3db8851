/*
 * Copies a camera and a target size into plain values, with the angle, sizes and planes clamped so
 * that the scale factors the projection divides by stay above zero.
 */
#include "platform/render/WorldView.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"

namespace hf {

WorldView WorldView::Of(const Camera& camera, float width, float height) {
    WorldView v;
    v.view = camera.ViewMatrix();
    v.cameraRotation = camera.transform().rotation();
    v.cameraPosition = camera.transform().position();
    v.orthographic = camera.orthographic;
    v.tanHalfFov = std::tan(std::clamp(camera.fieldOfView, 1e-3f, 179.9f) * kDeg2Rad * 0.5f);
    v.orthographicSize = std::max(camera.orthographicSize, 1e-4f);
    v.nearPlane = std::max(camera.nearClipPlane, 1e-4f);
    // Keeps the far plane beyond the near one: near 5 with far 2 gives far 5.001.
    v.farPlane = std::max(camera.farClipPlane, v.nearPlane + 1e-3f);
    v.width = std::max(width, 1.0f);
    v.height = std::max(height, 1.0f);
    return v;
}

}  // namespace hf
