#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/PhysicsWorld.h"

namespace hf {

Collider::~Collider() {
    // Normally OnDisable has unregistered already; this only guards a collider freed without it.
    if (slot_ >= 0) PhysicsWorld::Forget(*this);
}

Bounds Collider::bounds() const {
    geom::Shape s;
    ComputeShape(transform().localToWorld(), s);
    return {(s.bounds.min + s.bounds.max) * 0.5f, (s.bounds.max - s.bounds.min) * 0.5f};
}

void Collider::OnEnable() {
    PhysicsWorld::Register(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Unregister(*this);
}

}  // namespace hf
