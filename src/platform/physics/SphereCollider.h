#pragma once
#include "platform/physics/Collider.h"

namespace hf {

/// A sphere around `center` (local space). The world radius is `radius` times the largest absolute
/// world scale of the object.
class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}

    Vec3 center{};
    float radius = 0.5f;  ///< local units; a negative value counts as 0

private:
    void ComputeShape(const Mat4& localToWorld, geom::Shape& out) const override;
};

}  // namespace hf
