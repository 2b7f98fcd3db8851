#include "platform/engine/Lifecycle.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Ticking.h"
#include "platform/engine/TimedWork.h"

namespace hf {

// ---------------------------------------------------------------- waking

void Lifecycle::QueueActivation(GameObject& go) {
    if (go.activationQueued_) return;
    go.activationQueued_ = true;
    pendingActivation_.emplace_back(&go);
}

void Lifecycle::OnAttached(Component& c) {
    GameObject& go = c.gameObject();
    if (!go.activeInHierarchy()) return;  // wakes when the object is activated
    if (buildDepth_ > 0) return QueueActivation(go);
    ActivateComponent(c);
}

void Lifecycle::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Activation can build further prefabs, which then activate at once (depth is zero again).
    for (size_t i = 0; i < pendingActivation_.size(); ++i) {
        GameObject* go = pendingActivation_[i].get();
        if (!go) continue;
        go->activationQueued_ = false;
        if (go->activeInHierarchy()) ActivateObject(*go);
    }
    pendingActivation_.clear();
}

void Lifecycle::ActivateObject(GameObject& go) {
    // Index loop: Awake may add components to its own object.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        if (!go.activeInHierarchy()) return;
        ActivateComponent(*go.components_[i]);
    }
}

void Lifecycle::ActivateComponent(Component& c) {
    if (c.destroyQueued_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.live_ && !c.destroyQueued_ && c.gameObject().activeInHierarchy()) EnableComponent(c);
}

void Lifecycle::EnableComponent(Component& c) {
    c.live_ = true;
    c.OnEnable();
    if (!c.live_) return;  // disabled itself in OnEnable
    if (c.started_) {
        ticks_.Register(c);
    } else if (!c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void Lifecycle::DisableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    ticks_.UnregisterAll(c);
    c.OnDisable();
}

void Lifecycle::RunStarts() {
    while (!startQueue_.empty()) {
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c || !c->startQueued_) continue;
            c->startQueued_ = false;
            if (!c->live_ || c->started_) continue;
            c->started_ = true;
            c->Start();
            if (c->live_) ticks_.Register(*c);
        }
    }
}

void Lifecycle::OnEnabledChanged(Component& c) {
    if (!c.awoken_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_) {
        if (!c.live_ && !c.destroyQueued_) EnableComponent(c);
    } else {
        DisableComponent(c);
    }
}

void Lifecycle::OnActiveChanged(GameObject& root) {
    // Pooled objects switch on and off every frame: reuse one list per nesting depth (handlers may
    // switch other objects while this runs) instead of allocating one each time.
    if (activeScratchDepth_ == activeScratch_.size()) activeScratch_.emplace_back();
    std::vector<GameObject*>& subtree = activeScratch_[activeScratchDepth_++];
    subtree.clear();
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) {
        if (go->activeInHierarchy()) {
            if (buildDepth_ > 0)
                QueueActivation(*go);
            else
                ActivateObject(*go);
        } else {
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component& c = *go->components_[i];
                DisableComponent(c);
                work_.StopRoutines(c);  // routines end with the object's activity, invokes do not
            }
        }
    }
    --activeScratchDepth_;
}

void Lifecycle::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform().children()) CollectSubtree(child->gameObject(), out);
}

// ---------------------------------------------------------------- destruction

void Lifecycle::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyQueued_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({object->handle(), double(time_.time) + delay});
        return;
    }
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object->handle());
}

void Lifecycle::Destroy(Component* component, float delay) {
    if (!component || component->destroyQueued_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({component->handle(), double(time_.time) + delay});
        return;
    }
    component->destroyQueued_ = true;
    destroyQueue_.push_back(component->handle());
}

void Lifecycle::RunDestructions() {
    if (!delayedDestroys_.empty()) {
        auto due = std::partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                  [&](const DelayedDestroy& d) { return d.due > time_.time + 1e-6; });
        std::vector<DelayedDestroy> ready(due, delayedDestroys_.end());
        delayedDestroys_.erase(due, delayedDestroys_.end());
        for (auto& d : ready) {
            Object* o = ObjectRegistry::Resolve(d.target);
            if (auto* go = dynamic_cast<GameObject*>(o)) Destroy(go, 0);
            else if (auto* c = dynamic_cast<Component*>(o)) Destroy(c, 0);
        }
    }
    // OnDestroy handlers may destroy more; those go in the same sweep.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = ObjectRegistry::Resolve(destroyQueue_[i]);
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) DestroyObjectNow(*go);
        else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(*c);
    }
    destroyQueue_.clear();
}

void Lifecycle::EndLife(Component& c) {
    c.destroyQueued_ = true;
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
}

void Lifecycle::EndLives(const std::vector<GameObject*>& objects, std::vector<ObjectHandle>& handles) {
    handles.clear();
    for (GameObject* go : objects) {
        go->destroyQueued_ = true;
        handles.push_back(go->handle());
    }
    auto each = [&](auto&& fn) {
        for (ObjectHandle h : handles)
            if (auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(h)))
                for (size_t i = 0; i < go->components_.size(); ++i) fn(*go->components_[i]);
    };
    each([&](Component& c) { DisableComponent(c); });
    each([](Component& c) { EndLife(c); });
}

void Lifecycle::DestroyObjectNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<ObjectHandle> handles;
    EndLives(subtree, handles);
    // OnDestroy may have reparented or destroyed parts of the subtree; free what is still ours.
    if (!ObjectRegistry::Resolve(handles[0])) return;
    root.transform().DetachFromParent();
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(*it));
        if (!go) continue;
        for (Transform* child : std::vector<Transform*>(go->transform().children()))
            child->DetachFromParent();  // a child added during OnDestroy becomes a root
        go->transform().DetachFromParent();
        auto owned = go->scene().Release(*go);
        owned.reset();
    }
}

void Lifecycle::DestroyComponentNow(Component& c) {
    c.destroyQueued_ = true;
    DisableComponent(c);
    EndLife(c);
    GameObject& go = c.gameObject();
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
    ++Scene::structureVersion_;
    go.transform().ShapeChanged();
}

void Lifecycle::TearDown(Scene& scene) {
    std::vector<GameObject*> all;
    scene.ForEachObject([&](GameObject& g) { all.push_back(&g); });
    std::vector<ObjectHandle> handles;
    EndLives(all, handles);
    scene.DropAll();
}

void Lifecycle::MoveToSurvivors(GameObject& root, Scene& survivors) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) survivors.Adopt(go->scene().Release(*go));
}

}  // namespace hf
