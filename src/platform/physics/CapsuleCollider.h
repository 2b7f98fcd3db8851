#pragma once
#include "platform/physics/Collider.h"

namespace hf {

/// A capsule around `center` (local space) along a local axis: `height` is the full length tip to
/// tip, `radius` that of the rounded ends. In world space the height scales with the object's scale
/// along the axis and the radius with the larger of the two other scales; a height below twice the
/// radius gives a sphere.
class CapsuleCollider final : public Collider {
public:
    enum class Axis : uint8_t { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() : Collider(Kind::Capsule) {}

    Vec3 center{};
    float radius = 0.5f;  ///< local units; a negative value counts as 0
    float height = 2.0f;  ///< local units; a negative value counts as 0
    Axis direction = Axis::Y;

private:
    void ComputeShape(const Mat4& localToWorld, geom::Shape& out) const override;
};

}  // namespace hf
