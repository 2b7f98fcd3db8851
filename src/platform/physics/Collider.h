#pragma once
// Base of the collision shapes. A collider takes part in queries and contacts while it is enabled on
// an object that is active in the hierarchy; its layer is its object's layer. Contact hooks
// (OnTriggerEnter/Exit, OnCollisionEnter/Exit) go to every enabled component of the collider's object.
//
// Shape fields (centre, radius, size, ...) are in the object's local space. They, isTrigger, the
// object's transform and its layer are read by the physics world at its syncs (see Physics.h): a
// change shows in queries from the next sync on. Enabling and disabling take effect at once.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"

namespace hf {

namespace geom {
struct Shape;
}

class Collider : public Component {
public:
    enum class Kind : uint8_t { Sphere, Box, Capsule };

    /// A trigger reports OnTriggerEnter/Exit; a pair of two solid colliders reports OnCollisionEnter/Exit.
    bool isTrigger = false;

    ~Collider() override;

    Kind kind() const { return kind_; }
    /// World-space bounds from the current transform (position, rotation and scale).
    Bounds bounds() const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    explicit Collider(Kind kind) : kind_(kind), seq_(++nextSeq_) {}

private:
    friend class PhysicsWorld;

    /// The world-space shape for the object's local-to-world matrix.
    virtual void ComputeShape(const Mat4& localToWorld, geom::Shape& out) const = 0;

    // Packed ahead of the shape fields: a sync reads the kind and the fields of every collider.
    Kind kind_;
    int32_t slot_ = -1;      // index in the world's collider list while registered
    uint32_t contacts_ = 0;  // current contact pairs that involve this collider
    uint64_t seq_;           // creation order among colliders, breaks ties between colliders of one object
    static inline uint64_t nextSeq_ = 0;
};

}  // namespace hf
