#pragma once
// The life of objects and components: waking (Awake, OnEnable, Start), enabling and disabling,
// and deferred destruction (OnDisable, OnDestroy, freeing), including a whole scene's end.
#include <cstddef>
#include <deque>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace hf {

class TickLists;
class TimedWork;

class Lifecycle {
public:
    Lifecycle(TickLists& ticks, TimedWork& work, const Time& time) : ticks_(ticks), work_(work), time_(time) {}

    // Builds: what is made inside the outermost build wakes when it ends, in creation order.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    void OnAttached(Component& c);
    void OnEnabledChanged(Component& c);
    void OnActiveChanged(GameObject& root);
    /// Start of every component enabled since the last call, then its ticking.
    void RunStarts();

    /// Destruction happens at the end of the frame, or `delay` seconds of scaled time later.
    void Destroy(GameObject* object, float delay);
    void Destroy(Component* component, float delay);
    /// The end-of-frame work: destructions that came due, then every queued destruction.
    void RunDestructions();
    /// Ends every object of the scene (OnDisable, OnDestroy) and frees it; objects moved to
    /// another scene meanwhile keep living.
    void TearDown(Scene& scene);
    void MoveToSurvivors(GameObject& root, Scene& survivors);

private:
    struct DelayedDestroy {
        ObjectHandle target;
        double due;
    };

    void ActivateObject(GameObject& go);
    void ActivateComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void QueueActivation(GameObject& go);
    void DestroyObjectNow(GameObject& root);
    void DestroyComponentNow(Component& c);
    /// Marks the objects destroy-queued and disables all their components, then gives each
    /// component its OnDestroy (if it woke). An object freed by an OnDestroy meanwhile is skipped.
    void EndLives(const std::vector<GameObject*>& objects, std::vector<ObjectHandle>& handles);
    static void EndLife(Component& c);
    static void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);

    TickLists& ticks_;
    TimedWork& work_;
    const Time& time_;
    std::vector<Ref<Component>> startQueue_;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> pendingActivation_;
    std::deque<std::vector<GameObject*>> activeScratch_;  // deque: a nested call's growth keeps ours valid
    size_t activeScratchDepth_ = 0;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
};

}  // namespace hf
