/*
 * Visits the children of a transform one by one, hands their colliders to the engine for
 * destruction, and recurses into children that have children.
 */
#include "game/ui/ColliderRemover.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

void ColliderRemover::RemoveColliders(hf::Transform& parent) {
    hf::Engine& engine = hf::Engine::Current();
    for (hf::Transform* child : parent.children()) {
        for (hf::Collider* c : child->gameObject().GetComponents<hf::Collider>()) engine.Destroy(c);
        if (child->childCount() > 0) RemoveColliders(*child);
    }
}
