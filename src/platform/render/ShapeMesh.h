#pragma once
// Unit meshes of the primitive shapes, built once and shared. Each fits the unit box centred on the
// origin (diameter 1, height 1); a ShapeRenderer's size stretches it. Closed shapes wind so that
// Cross(b - a, c - a) points outwards; the plane lies in y = 0 and is seen from both sides.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ShapeRenderer.h"

namespace hf {

struct MeshVertex {
    Vec3 position;
    /// Capsules: -1 / +1 for the lower / upper cap, which slide apart along y as the capsule grows
    /// taller than its diameter; 0 elsewhere.
    float stretch = 0;
};

struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  ///< three per triangle
    bool doubleSided = false;
};

/// Level of detail: 0 coarse (small on screen) to 2 fine.
inline constexpr int kShapeDetailLevels = 3;

/// The shared mesh of a shape at a level of detail (clamped to the valid range).
const ShapeMesh& MeshOf(Shape shape, int detail);

}  // namespace hf
