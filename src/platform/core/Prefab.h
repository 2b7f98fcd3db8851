#pragma once
// A template: a named builder that constructs a fresh hierarchy under a given root. A prefab's
// identity is its address, so "the same template" is a pointer comparison.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace hf {

class GameObject;
class Transform;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

/// Builds an instance named after the prefab; Awake/OnEnable run after the builder has finished.
GameObject* Instantiate(const Prefab& prefab, Vec3 position = {}, Quat rotation = {}, Transform* parent = nullptr);
/// Builds an instance at its default pose under `parent` (local pose from the builder).
GameObject* Instantiate(const Prefab& prefab, Transform* parent);

}  // namespace hf
