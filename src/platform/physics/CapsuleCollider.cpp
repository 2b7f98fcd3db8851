#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/Geometry.h"

namespace hf {

void CapsuleCollider::ComputeShape(const Mat4& m, geom::Shape& out) const {
    const int k = int(direction);
    const Vec3 s = geom::ScaleOf(m);
    const float scale[3] = {s.x, s.y, s.z};
    const Vec3 column{m.m[k][0], m.m[k][1], m.m[k][2]};
    const float r = std::max(0.0f, radius) * std::max(scale[(k + 1) % 3], scale[(k + 2) % 3]);
    const float halfSpan = std::max(0.0f, std::max(0.0f, height) * 0.5f * scale[k] - r);
    Vec3 c = m.MultiplyPoint(center);
    // A capsule squashed flat along its axis still needs a direction: take it from the full frame.
    Vec3 axis = scale[k] > 1e-12f ? column / scale[k] : geom::FrameOf(m).axis[k];
    out = geom::MakeRound(c - axis * halfSpan, c + axis * halfSpan, r);
}

}  // namespace hf
