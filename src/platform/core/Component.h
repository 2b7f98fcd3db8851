#pragma once
// Base of every behaviour attached to a game object.
//
// Lifecycle, as the engine calls it:
//   Awake       once, when the object is first active in the hierarchy (after the whole scene or
//               prefab has been built, so fields set by the builder are visible);
//   OnEnable    every time the component becomes enabled on an active object;
//   Start       once, before the component's first FixedUpdate/Update, if it is enabled then;
//   FixedUpdate every fixed step (0.02 s of scaled time), then contact hooks;
//   Update, LateUpdate  every frame;
//   OnDisable   every time it stops being enabled-and-active (also before destruction);
//   OnDestroy   once, when destroyed, if Awake ran.
// Only components that override FixedUpdate/Update/LateUpdate are ticked. Disabling a component
// stops its updates and contact hooks, not its pending invokes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Slab.h"

namespace hf {

class Collider;
class Engine;
class GameObject;
class Transform;
struct Time;

/// Identifies one running routine of a component, for StopRoutine.
struct RoutineId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // Components of one size lie together: the engine walks thousands of them every frame.
    static void* operator new(std::size_t bytes) { return slab::Allocate(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { slab::Free(p, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t align) {
        return ::operator new(bytes, align);
    }
    // Unsized below: compilers without sized deallocation do not declare the sized aligned form.
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(p, align);
    }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    /// The running engine and its time. Only while an engine runs (components live in one).
    Engine& engine() const { return *runningEngine_; }
    const Time& time() const { return *runningTime_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;

    // Timed work in scaled game time. Invokes survive disabling; they end with the component.
    void Invoke(std::function<void()> fn, float delay);
    void InvokeRepeating(std::function<void()> fn, float delay, float period);
    void CancelInvoke();
    bool IsInvoking() const;

    /// Starts a routine owned by this component and runs it up to its first wait at once.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Hooks. Public so that the engine and tests can reach them; game code never calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { hooksMissing_ |= 1u << kFixedUpdate; }
    virtual void Update() { hooksMissing_ |= 1u << kUpdate; }
    virtual void LateUpdate() { hooksMissing_ |= 1u << kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collider&) {}
    virtual void OnCollisionExit(Collider&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// The hooks called every step, in the order a frame calls them.
    enum TickPhase : uint8_t { kFixedUpdate, kUpdate, kLateUpdate };
    static constexpr int kTickPhases = 3;

private:
    friend class GameObject;
    friend class Engine;
    friend class Lifecycle;
    friend class TickLists;

    // Set by the running engine: these accessors sit in every component's hot path.
    static inline Engine* runningEngine_ = nullptr;
    static inline const Time* runningTime_ = nullptr;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    uint8_t hooksMissing_ = 0;  // a bit per TickPhase, set by the base hooks: the subclass lacks them
    int32_t tickSlot_[kTickPhases] = {-1, -1, -1};
};

}  // namespace hf
