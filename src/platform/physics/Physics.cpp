/*
 * Forwards each query to the single PhysicsWorld, which exists only while colliders are
 * registered. Without a world, queries find nothing, SyncTransforms does nothing and Stats is all
 * zeros. The overloads that return a vector run the ones that fill a caller's vector, so both give
 * the same results in the same order. Layer collision settings go to static functions, so they can
 * be set before there is a world.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace hf {

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, out, mask, triggers);
    return out;
}

size_t Physics::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results, LayerMask mask,
                              QueryTriggerInteraction triggers) {
    // Cleared here because the world only appends, and returns without touching the list when the
    // input is unusable. Clearing before the world is looked up also empties old results when
    // there is none.
    results.clear();
    if (auto* w = PhysicsWorld::Instance()) w->OverlapSphere(center, radius, mask, triggers, results);
    return results.size();
}

RaycastHit Physics::BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                            float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    // Stays at its defaults when there is no world or no hit, so its collider is empty and it
    // tests false.
    RaycastHit hit;
    if (auto* w = PhysicsWorld::Instance())
        w->BoxCast(center, halfExtents, direction, orientation, maxDistance, mask, triggers, hit);
    return hit;
}

std::vector<RaycastHit> Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                                            float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    BoxCastAll(center, halfExtents, direction, out, orientation, maxDistance, mask, triggers);
    return out;
}

size_t Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, std::vector<RaycastHit>& results,
                           Quat orientation, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    results.clear();
    if (auto* w = PhysicsWorld::Instance())
        w->BoxCastAll(center, halfExtents, direction, orientation, maxDistance, mask, triggers, results);
    return results.size();
}

RaycastHit Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                            QueryTriggerInteraction triggers) {
    RaycastHit hit;
    if (auto* w = PhysicsWorld::Instance())
        w->Raycast(ray.origin, ray.direction, maxDistance, mask, triggers, hit);
    return hit;
}

void Physics::SyncTransforms() {
    if (auto* w = PhysicsWorld::Instance()) w->Sync();
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::SetIgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::IgnoresLayerCollision(a, b);
}

PhysicsStats Physics::Stats() {
    if (auto* w = PhysicsWorld::Instance()) return w->stats();
    return {};
}

}  // namespace hf
