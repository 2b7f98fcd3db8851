#pragma once
// Collision queries and contacts (no dynamics): the public face of the physics module.
//
// What counts: enabled colliders on objects that are active in the hierarchy, whose object's layer
// is in the query's mask. Triggers count unless the query says QueryTriggerInteraction::Ignore.
//
// Order: OverlapSphere lists colliders in creation order of their game objects
// (GameObject::serial(), ties between colliders of one object by the colliders' own creation order).
// Casts that return several hits list them by distance, ties in that same creation order; a single
// cast returns the nearest hit, ties likewise. So results never depend on memory layout or timing.
//
// Freshness: the physics world reads transforms, layers and collider fields at a sync. It syncs
// before each fixed step's contact detection and before the first query of every phase (each fixed
// step, and the rest of each frame), so a query sees every collider where it stood at the start of
// the current phase; a collider enabled during the phase is read at the first query after that.
// Code that moves colliders and queries them in the same phase calls SyncTransforms() in between.
// A collider joins the moment it is enabled and leaves the moment it is disabled, its object is
// deactivated or it is destroyed (destruction itself waits for the end of the frame).
//
// Contacts: after FixedUpdate in every fixed step the world finds the overlapping collider pairs
// (not two colliders of the same object, nor layers set to ignore each other). A pair where either
// side is a trigger raises OnTriggerEnter/Exit, otherwise OnCollisionEnter/Exit, on every enabled
// component of each collider's own object, each receiving the other collider; objects waiting to
// be destroyed hear nothing. In one step all exits come before all enters, each in pair order (the
// earlier-created collider of a pair first, then the other; pairs by their first, then their second
// collider, in the creation order above). A contact also ends, at once, when one of its colliders
// leaves: the objects that stay active get the exit.
//
// Results are valid until the end of the frame (destruction is deferred); a component that keeps a
// hit keeps it as a RaycastHit, whose collider is a Ref that reads empty once the collider is gone.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"

namespace hf {

enum class QueryTriggerInteraction : uint8_t { Collide, Ignore };

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< need not be unit length; a zero direction hits nothing
    Vec3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

struct RaycastHit {
    Ref<Collider> collider;  ///< empty: nothing was hit, or the collider has been destroyed since
    Vec3 point;              ///< world point on the collider's surface where the cast met it
    Vec3 normal;             ///< unit surface normal there, facing the cast
    float distance = 0;      ///< world units along the cast direction

    explicit operator bool() const { return collider.get() != nullptr; }
};

struct PhysicsStats {
    size_t colliders = 0;        ///< enabled colliders
    size_t contacts = 0;         ///< current contact pairs
    uint64_t syncs = 0;          ///< snapshot rebuilds since the world was made
    uint64_t bufferGrowths = 0;  ///< times an internal buffer grew: stays put once warm
};

class Physics {
public:
    Physics() = delete;

    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Colliders that overlap (or touch) the sphere, in creation order. A negative radius finds nothing.
    static std::vector<Collider*> OverlapSphere(
        Vec3 center, float radius, LayerMask mask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// The same into `results` (cleared first), which keeps its capacity: no allocation once warm.
    static size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results,
                                LayerMask mask = LayerMask::Everything(),
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    /// Sweeps the box (centre, half extents, orientation) along `direction` up to `maxDistance` and
    /// returns the first collider it meets. Colliders that the box already overlaps or touches where
    /// it starts are not hit (so a caster inside its own collider does not see itself).
    static RaycastHit BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction,
                              Quat orientation = Quat::Identity(), float maxDistance = kInfinity,
                              LayerMask mask = LayerMask::Everything(),
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// Every collider the sweep meets, nearest first.
    static std::vector<RaycastHit> BoxCastAll(
        Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation = Quat::Identity(),
        float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// The same into `results` (cleared first).
    static size_t BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, std::vector<RaycastHit>& results,
                             Quat orientation = Quat::Identity(), float maxDistance = kInfinity,
                             LayerMask mask = LayerMask::Everything(),
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    /// The nearest collider along the ray within `maxDistance` (pointer picking). A collider that
    /// contains the ray's origin is not hit.
    static RaycastHit Raycast(const Ray& ray, float maxDistance = kInfinity,
                              LayerMask mask = LayerMask::Everything(),
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    /// Re-reads every collider's transform and fields now.
    static void SyncTransforms();

    /// Whether colliders on layers a and b raise contacts with each other (queries are not affected).
    /// Process-wide setting; every pair of layers collides until told otherwise.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static PhysicsStats Stats();
};

}  // namespace hf
