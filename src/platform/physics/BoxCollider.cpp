/*
 * Builds the world-space box: the centre goes through the full matrix, the half sizes take only
 * the scale along each axis.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/Geometry.h"

namespace hf {

void BoxCollider::ComputeShape(const Mat4& m, geom::Shape& out) const {
    geom::Frame f = geom::FrameOf(m);
    Vec3 half{std::abs(size.x) * 0.5f * f.scale.x, std::abs(size.y) * 0.5f * f.scale.y,
              std::abs(size.z) * 0.5f * f.scale.z};
    out = geom::MakeBox(m.MultiplyPoint(center), f.axis, half);
}

}  // namespace hf
