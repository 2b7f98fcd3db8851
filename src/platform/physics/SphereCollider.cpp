/*
 * Places the sphere as a round shape with both end points at the same centre, giving it no length.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/Geometry.h"

namespace hf {

void SphereCollider::ComputeShape(const Mat4& m, geom::Shape& out) const {
    const Vec3 scale = geom::ScaleOf(m);
    Vec3 c = m.MultiplyPoint(center);
    float s = std::max({scale.x, scale.y, scale.z});
    out = geom::MakeRound(c, c, std::max(0.0f, radius) * s);
}

}  // namespace hf
