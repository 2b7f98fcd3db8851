#pragma once
#include "platform/physics/Collider.h"

namespace hf {

/// A box of `size` around `center` (local space), oriented and scaled with the object: an oriented
/// box in world space.
class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}

    Vec3 center{};
    Vec3 size{1, 1, 1};  ///< full edge lengths, local units; signs are ignored

private:
    void ComputeShape(const Mat4& localToWorld, geom::Shape& out) const override;
};

}  // namespace hf
