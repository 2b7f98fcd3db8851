#pragma once
// Reuse of instances per prefab. Released instances are deactivated and kept; Get reactivates one
// (OnEnable runs again, Awake does not) or instantiates a new one when none is free.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

namespace hf {

class ObjectPool {
public:
    GameObject* Get(const Prefab& prefab, Vec3 position = {}, Quat rotation = {}, Transform* parent = nullptr);
    /// Deactivates the object and keeps it for its prefab. An object not made by a prefab is destroyed.
    void Release(GameObject& object);
    /// Creates `count` inactive instances up front.
    void Warm(const Prefab& prefab, int count);
    size_t FreeCount(const Prefab& prefab) const;
    /// Instances created by the pool since start: tests check that a warm pool creates none.
    size_t createdCount() const { return created_; }

private:
    std::unordered_map<const Prefab*, std::vector<Ref<GameObject>>> free_;
    size_t created_ = 0;
};

}  // namespace hf
