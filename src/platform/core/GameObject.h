#pragma once
// A named node of a scene: a transform, an ordered list of components, an active flag, a tag and a
// layer. Game objects are owned by their scene; everything else refers to them through Ref<T>.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/core/Slab.h"
#include "platform/core/Transform.h"

namespace hf {

class Scene;
struct Prefab;

class GameObject final : public Object {
public:
    /// Creates an object in the active scene, or under `parent` (and in its scene).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

    ~GameObject() override;

    // Objects lie together like components: every frame walks thousands of them and their transforms.
    static void* operator new(std::size_t bytes) { return slab::Allocate(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { slab::Free(p, bytes); }

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        layer_ = layer;
        ++layerClock_;
    }
    /// Grows with every SetLayer of any object, for caches of layers.
    static uint64_t LayerClock() { return layerClock_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    /// The template this object was instantiated from (the root of the instance only), or nullptr.
    const Prefab* prefab() const { return prefab_; }
    /// Increases with every creation: "creation order" everywhere in the engine.
    uint64_t serial() const { return serial_; }
    bool IsDestroyQueued() const { return destroyQueued_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth first, this object first. Inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : transform_.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend GameObject* Instantiate(const Prefab&, Transform*);

    GameObject(std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (auto* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
    }

    static inline uint64_t layerClock_ = 0;

    // The layer and the transform lead: the physics reads them of every collider's object each sync.
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool activationQueued_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
    Scene* scene_;
    int32_t sceneSlot_ = -1;
    uint64_t serial_ = 0;
    const Prefab* prefab_ = nullptr;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace hf
