/*
 * Builds a prefab's hierarchy inside a build scope, so Awake waits for the builder.
 */
#include "platform/core/Prefab.h"

#include "platform/core/GameObject.h"
#include "platform/core/ObjectHost.h"

namespace hf {

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    ObjectHost::BuildScope scope(ObjectHost::Current());
    GameObject* root = GameObject::Create(prefab.name, parent ? &parent->gameObject() : nullptr);
    // Keeps the address, not a copy, so the prefab must outlive its use here.
    root->prefab_ = &prefab;
    if (prefab.build) prefab.build(*root);
    return root;
}

GameObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
    // This outer scope holds Awake back until the pose is set, since the nested call's scope ends
    // earlier.
    ObjectHost::BuildScope scope(ObjectHost::Current());
    GameObject* root = Instantiate(prefab, parent);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return root;
}

}  // namespace hf
