/*
 * Builds a prefab instance by creating a root object, marking it with its prefab and running the
 * builder on it inside an engine build scope.
 */
#include "platform/core/Prefab.h"

#include "platform/core/Engine.h"

namespace hf {

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    Engine& e = Engine::Current();
    Engine::BuildScope scope(e);
    GameObject* root = GameObject::Create(prefab.name, parent ? &parent->gameObject() : nullptr);
    root->prefab_ = &prefab;
    if (prefab.build) prefab.build(*root);
    return root;
}

GameObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
    Engine& e = Engine::Current();
    // Wraps the inner call's own scope, so the world pose is set while a build scope is still
    // open.
    Engine::BuildScope scope(e);
    GameObject* root = Instantiate(prefab, parent);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return root;
}

}  // namespace hf
