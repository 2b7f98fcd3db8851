#pragma once
// A camera as the software renderer sees it: world to camera space (x right, y up, z forward) and
// camera space to the pixels of a target (x right, y down, depth growing towards the viewer).
#include "platform/core/Math.h"
#include "platform/render/Rasterizer.h"

namespace hf {

class Camera;

struct WorldView {
    Mat4 view;  ///< world to camera space
    Quat cameraRotation;
    Vec3 cameraPosition;
    bool orthographic = false;
    float tanHalfFov = 0.577f;
    float orthographicSize = 5;
    float nearPlane = 0.3f, farPlane = 1000;
    float width = 1, height = 1;  ///< target pixels

    static WorldView Of(const Camera& camera, float width, float height);

    Vec3 ToCamera(Vec3 world) const { return view.MultiplyPoint(world); }
    /// A camera-space point in front of the near plane to target pixels.
    RasterVertex Project(Vec3 p) const {
        const float a = width / height;
        if (orthographic)
            return {(p.x / (orthographicSize * a) + 1) * 0.5f * width, (1 - p.y / orthographicSize) * 0.5f * height, -p.z};
        const float inv = 1 / p.z;
        return {(p.x * inv / (tanHalfFov * a) + 1) * 0.5f * width, (1 - p.y * inv / tanHalfFov) * 0.5f * height, inv};
    }
    /// Pixels that one world unit spans at camera depth `z` (> 0).
    float PixelsPerUnit(float z) const {
        return orthographic ? 0.5f * height / orthographicSize : 0.5f * height / (tanHalfFov * std::max(z, 1e-4f));
    }
    /// The depth value Project gives a point at camera depth `z`.
    float DepthValue(float z) const { return orthographic ? -z : 1 / z; }
};

}  // namespace hf
