#pragma once
// What game objects and components ask of whatever runs them. Core stands on nothing above it: the
// engine implements this and installs itself while it runs, so objects reach it without knowing it.
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace hf {

class GameObject;
class Scene;
struct Time;

class ObjectHost {
public:
    /// The running host. Asserts when there is none.
    static ObjectHost& Current();

    /// While a scope lives, new objects and components wait: their Awake and OnEnable run, in creation
    /// order, when the outermost scope ends. Scene and prefab builders run inside one.
    class BuildScope {
    public:
        explicit BuildScope(ObjectHost& host) : host_(host) { host_.BeginBuild(); }
        ~BuildScope() { host_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        ObjectHost& host_;
    };

    virtual const Time& time() const = 0;
    /// Where an object without a parent is created: the active scene, else the survivors'.
    virtual Scene& SceneForNewObjects() = 0;
    virtual void OnObjectCreated(GameObject& go) = 0;
    virtual void OnAttached(Component& c) = 0;
    virtual void OnEnabledChanged(Component& c) = 0;
    virtual void OnActiveChanged(GameObject& root) = 0;
    virtual void BeginBuild() = 0;
    virtual void EndBuild() = 0;
    virtual void Destroy(GameObject* object, float delay) = 0;

    virtual void AddInvoke(Component& owner, std::function<void()> fn, float delay, float period) = 0;
    virtual void CancelInvokes(const Component& owner) = 0;
    virtual bool HasInvokes(const Component& owner) const = 0;
    virtual RoutineId AddRoutine(Component& owner, Routine routine) = 0;
    virtual void StopRoutine(const Component& owner, RoutineId id) = 0;
    virtual void StopRoutines(const Component& owner) = 0;

protected:
    ObjectHost() = default;
    ~ObjectHost() = default;
    static void Install(ObjectHost* host) { current_ = host; }

private:
    static inline ObjectHost* current_ = nullptr;
};

}  // namespace hf
