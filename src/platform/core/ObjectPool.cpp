/*
 * Keeps released instances in a free list per prefab address and hands out the latest released
 * first. The lists hold weak handles, so an instance destroyed elsewhere merely reads as empty.
 * Get discards such entries as it meets them, and FreeCount skips them.
 */
#include "platform/core/ObjectPool.h"

#include "platform/core/GameObject.h"
#include "platform/core/ObjectHost.h"

namespace hf {

GameObject* ObjectPool::Get(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
    auto& free = free_[&prefab];
    while (!free.empty()) {
        GameObject* go = free.back().get();
        free.pop_back();
        if (!go) continue;  // died with its scene
        if (parent) go->transform().SetParent(parent, false);
        go->transform().SetPosition(position);
        go->transform().SetRotation(rotation);
        // Activated last, so that OnEnable sees the new position and rotation.
        go->SetActive(true);
        return go;
    }
    ++created_;
    return Instantiate(prefab, position, rotation, parent);
}

void ObjectPool::Release(GameObject& object) {
    if (!object.prefab()) {
        ObjectHost::Current().Destroy(&object, 0);
        return;
    }
    object.SetActive(false);
    free_[object.prefab()].emplace_back(&object);
}

void ObjectPool::Warm(const Prefab& prefab, int count) {
    std::vector<GameObject*> made;
    for (int i = 0; i < count; ++i) {
        // Warming counts as creation, so Get leaves the count alone while live free instances
        // last.
        ++created_;
        made.push_back(Instantiate(prefab));
    }
    for (auto* go : made) Release(*go);
}

size_t ObjectPool::FreeCount(const Prefab& prefab) const {
    auto it = free_.find(&prefab);
    if (it == free_.end()) return 0;
    size_t n = 0;
    for (auto& r : it->second)
        if (r) ++n;
    return n;
}

}  // namespace hf
