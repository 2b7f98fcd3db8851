/*
 * Drives one running game: each Tick advances the clock values, starts new components, runs fixed
 * steps, updates, timed work and late updates, then destroys and loads at the end of the frame.
 * Components pass through a few state flags (awoken, live, started), and the activation functions
 * move them between the start queue and one tick list per phase. Game callbacks can re-enter
 * nearly any of this, so lists are walked by index, entries are marked or blanked and removed
 * later, and targets are kept as handles that are resolved again before use. Destruction and scene
 * loads wait until the component walks are over. The constructor publishes the engine to the
 * static accessors, and the destructor withdraws it after the last hook has run.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <functional>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIEvents.h"

namespace hf {

Engine* Engine::current_ = nullptr;

namespace {
constexpr int kPhases = 3;
constexpr uint8_t PhaseBit(int phase) { return uint8_t(1u << phase); }  // matches Component::TickPhase

// Marks a phase walk so that structural changes that cannot wait are caught.
struct WalkGuard {
    // A count rather than a flag, so a walk begun inside another walk does not clear the mark when
    // it ends.
    explicit WalkGuard(int& depth) : d(depth) { ++d; }
    ~WalkGuard() { --d; }
    int& d;
};
}  // namespace

Engine::Engine(Services services, uint64_t seed, std::unique_ptr<Clock> clock)
    : services_(std::move(services)),
      random_(seed),
      clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      tweens_(std::make_unique<TweenEngine>()),
      assets_(std::make_unique<AssetDatabase>()),
      input_(std::make_unique<Input>(*this)),
      ui_(std::make_unique<UIEvents>(*input_)),
      survivors_(std::make_unique<Scene>("DontDestroyOnLoad", "", -1)) {
    HF_ASSERT(current_ == nullptr, "only one Engine may run at a time");
    current_ = this;
    Component::runningEngine_ = this;
    Component::runningTime_ = &time_;
}

Engine::~Engine() {
    // Tear down like a quitting application: scene first, then the survivors, so OnDisable and
    // OnDestroy of every component run while the rest of the engine is still there.
    if (active_) sceneUnloading.Emit(*active_);
    // Raised without a matching EndBuild: OnAttached and OnActiveChanged then only queue objects,
    // and nothing drains that queue any more.
    ++buildDepth_;  // nothing created during teardown wakes up
    if (active_) TearDownScene(*active_);
    active_.reset();
    TearDownScene(*survivors_);
    survivors_.reset();
    routines_.clear();
    invokes_.clear();
    // Tweens are dropped with the tween engine, without callbacks: their owners are gone.
    current_ = nullptr;
    // Cleared after both teardowns, because OnDisable and OnDestroy may still call engine() and
    // time().
    Component::runningEngine_ = nullptr;
    Component::runningTime_ = nullptr;
}

Engine& Engine::Current() {
    HF_ASSERT(current_ != nullptr, "no Engine is running");
    return *current_;
}

Engine* Engine::TryCurrent() { return current_; }

void Engine::SetClock(std::unique_ptr<Clock> clock) {
    // A null clock is ignored, so the current one stays in place.
    if (clock) clock_ = std::move(clock);
}

// ---------------------------------------------------------------- frame

void Engine::Tick(float realDt) {
    if (realDt < 0) realDt = 0;
    // The cap limits how many fixed steps one slow frame can trigger. realtimeSinceStartup below
    // takes the uncapped value, so it keeps pace with real time while the game's own times fall
    // behind.
    float dt = std::min(realDt, time_.maximumDeltaTime);
    time_.realtimeSinceStartup += realDt;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    // Platform answers (ad results, server time, ...) arrive on the main thread, before the game runs.
    services_.Update(time_.unscaledDeltaTime);
    // Called here, before each fixed step and before Update, because RunStarts is what puts a new
    // component on the tick lists; one enabled during a fixed step still gets its Start before
    // this frame's Update.
    RunStarts();

    fixedAccumulator_ += time_.deltaTime;
    // Fixed steps overwrite time and deltaTime so that components read step values through time();
    // the frame's own values are kept here and put back after the loop.
    const float frameTime = time_.time, frameDelta = time_.deltaTime;
    // Runs as many whole steps as fit and carries the rest over: with a step of 0.02, a frame of
    // 0.05 from empty runs two steps and leaves 0.01. The tolerance lets a sum that rounding left
    // just short of 0.02 count as a step; the remainder may then be slightly negative.
    while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-6) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        time_.time = time_.fixedTime;
        time_.deltaTime = time_.fixedDeltaTime;
        RunStarts();
        WalkPhase(0);
        {
            WalkGuard guard(walking_);
            fixedHooks_.Emit();
        }
        time_.inFixedStep = false;
    }
    time_.time = frameTime;
    time_.deltaTime = frameDelta;

    RunStarts();
    WalkPhase(1);
    // Invokes, routines and tweens run between Update and LateUpdate, so a LateUpdate that follows
    // a target sees the position they gave it this frame.
    RunInvokes();
    RunRoutines();
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    WalkPhase(2);
    CompactTicks();

    // Delayed destroys come first, so those that fall due now are queued in time for this frame's
    // sweep.
    RunDelayedDestroys();
    SweepDestroyed();
    if (pendingLoad_ >= 0) {
        // The request is cleared before loading, so a LoadScene call made by the new scene's Awake
        // is kept for the next frame instead of being overwritten.
        int index = std::exchange(pendingLoad_, -1);
        PerformLoad(index);
    }
    if (active_) active_->Compact();
    survivors_->Compact();
    frameEnded.Emit();
}

// Phases 0, 1 and 2 are FixedUpdate, Update and LateUpdate. A callback may register or unregister
// components, so the list is indexed afresh each time, and a null entry is one that UnregisterTick
// blanked.
void Engine::WalkPhase(int phase) {
    WalkGuard guard(walking_);
    auto& list = ticks_[phase];
    const size_t n = list.items.size();  // components registered during the walk wait for the next
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.items[i];
        if (!c) continue;
        switch (phase) {
            case 0: c->FixedUpdate(); break;
            case 1: c->Update(); break;
            default: c->LateUpdate(); break;
        }
        // The base hook reports that the subclass does not have it: stop calling.
        if (c->hooksMissing_ & PhaseBit(phase)) UnregisterTick(*c, phase);
    }
}

// Runs between walks, since it moves entries that WalkPhase addresses by index.
void Engine::CompactTicks() {
    for (int p = 0; p < kPhases; ++p) {
        auto& list = ticks_[p];
        // Waits until at least a quarter of the list is holes: with 100 entries, 24 holes are left
        // alone and 25 trigger the compaction. Order is kept.
        if (list.holes == 0 || list.holes * 4 < list.items.size()) continue;
        size_t w = 0;
        for (size_t r = 0; r < list.items.size(); ++r) {
            if (Component* c = list.items[r]) {
                // The slot must follow the entry, or a later UnregisterTick would blank some other
                // component.
                c->tickSlot_[p] = int32_t(w);
                list.items[w++] = c;
            }
        }
        list.items.resize(w);
        list.holes = 0;
    }
}

size_t Engine::TickedCount(Component::TickPhase phase) const {
    int p = phase == Component::kFixedUpdate ? 0 : phase == Component::kUpdate ? 1 : 2;
    return ticks_[p].items.size() - ticks_[p].holes;
}

void Engine::RunStarts() {
    // A Start may enable further components, which queue up again; the loop repeats until none are
    // left. Each batch is moved out first so that those additions do not disturb the iteration.
    while (!startQueue_.empty()) {
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c || !c->startQueued_) continue;
            c->startQueued_ = false;
            // A component disabled while waiting loses its place here, and EnableComponent queues
            // it again the next time it is enabled.
            if (!c->live_ || c->started_) continue;
            c->started_ = true;
            c->Start();
            // Start may have disabled its own component. DisableComponent has then already done
            // its unregistering, so adding it now would tick a disabled component.
            if (c->live_) RegisterTicks(*c);
        }
    }
}

void Engine::RegisterTicks(Component& c) {
    for (int p = 0; p < kPhases; ++p) {
        // The slot check keeps a component from being listed twice and called twice per walk. New
        // entries go to the end, so a component that is switched off and on again runs after those
        // that stayed.
        if ((c.hooksMissing_ & PhaseBit(p)) || c.tickSlot_[p] >= 0) continue;
        c.tickSlot_[p] = int32_t(ticks_[p].items.size());
        ticks_[p].items.push_back(&c);
    }
}

void Engine::UnregisterTick(Component& c, int phase) {
    int32_t slot = c.tickSlot_[phase];
    if (slot < 0) return;
    // Blanked, not erased: a walk may be in progress, and erasing would shift the slots of all
    // later components.
    ticks_[phase].items[size_t(slot)] = nullptr;
    ++ticks_[phase].holes;
    c.tickSlot_[phase] = -1;
}

// ---------------------------------------------------------------- timed work

void Engine::AddInvoke(Component& owner, std::function<void()> fn, float delay, float period) {
    // Due times are in scaled time, so a time scale of 0 holds them back. A negative delay counts
    // as 0.
    invokes_.push_back({owner.handle(), std::move(fn), double(time_.time) + std::max(0.0f, delay), period,
                        ++invokeOrder_});
}

void Engine::CancelInvokes(const Component& owner) {
    // Only marks the entries, because this may be called from a callback while RunInvokes holds
    // indices into the vector.
    for (auto& e : invokes_)
        if (e.owner == owner.handle()) e.cancelled = true;
}

bool Engine::HasInvokes(const Component& owner) const {
    for (auto& e : invokes_)
        if (e.owner == owner.handle() && !e.cancelled) return true;
    return false;
}

void Engine::RunInvokes() {
    if (invokes_.empty()) return;
    const double now = time_.time + 1e-6;
    // Due entries run in due-time order, ties in the order they were made.
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].due <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due
                                                  : invokes_[a].order < invokes_[b].order;
    });
    for (size_t i : due) {
        // Index stays valid: new invokes are appended, nothing is erased until below.
        if (invokes_[i].cancelled) continue;
        if (!ObjectRegistry::Resolve(invokes_[i].owner)) {
            invokes_[i].cancelled = true;
            continue;
        }
        auto fn = invokes_[i].fn;  // the callback may add invokes and so move the vector
        // The entry is updated before the callback runs, so a CancelInvoke made inside it also
        // stops the next repeat, and a one-shot no longer counts as pending.
        if (invokes_[i].period > 0) {
            // Counted from the due time, not from now, so late frames cause no drift: due at 1.0
            // with period 0.5 and run at 1.2, it is next due at 1.5. An entry runs at most once
            // per call, so missed repeats are caught up one frame at a time.
            invokes_[i].due += invokes_[i].period;
        } else {
            invokes_[i].cancelled = true;
        }
        fn();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !ObjectRegistry::Resolve(e.owner); });
}

RoutineId Engine::AddRoutine(Component& owner, Routine routine) {
    uint32_t id = nextRoutineId_++;
    // Runs up to its first wait now, as a call would.
    if (!routine.Step(time_.time, time_.unscaledTime, time_.frameCount)) return RoutineId{id};
    routines_.push_back({owner.handle(), id, std::move(routine)});
    return RoutineId{id};
}

void Engine::StopRoutine(const Component& owner, RoutineId id) {
    for (auto& r : routines_)
        if (r.owner == owner.handle() && r.id == id.value) r.stopped = true;
}

void Engine::StopRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r.owner == owner.handle()) r.stopped = true;
}

void Engine::RunRoutines() {
    // Routines started during the loop have already run to their first wait in AddRoutine, so they
    // are left for the next frame.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].stopped) continue;
        auto* owner = static_cast<Component*>(ObjectRegistry::Resolve(routines_[i].owner));
        // It is the object's activity that counts: a routine goes on when only its component is
        // disabled, and ends when the object is inactive.
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            routines_[i].stopped = true;
            continue;
        }
        // Step through a moved-out routine: the body may start routines and grow the vector.
        Routine r = std::move(routines_[i].routine);
        bool more = r.Step(time_.time, time_.unscaledTime, time_.frameCount);
        routines_[i].routine = std::move(r);
        if (!more) routines_[i].stopped = true;
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return r.stopped; });
}

// ---------------------------------------------------------------- activation

void Engine::OnObjectCreated(GameObject& go) {
    go.serial_ = NextSerial();
}

void Engine::OnAttached(Component& c) {
    GameObject& go = c.gameObject();
    if (!go.activeInHierarchy()) return;  // wakes when the object is activated
    // During a build the object is queued once, however many components it gets, since
    // ActivateObject later goes through all of them.
    if (buildDepth_ > 0) {
        if (!go.activationQueued_) {
            go.activationQueued_ = true;
            pendingActivation_.emplace_back(&go);
        }
        return;
    }
    ActivateComponent(c);
}

void Engine::EndBuild() {
    // Only the outermost build activates anything. A build that ends inside the loop below walks
    // the whole list from the start and clears it, which also ends the outer loop. Objects met
    // twice are not woken twice, because ActivateComponent checks awoken_ and live_.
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

void Engine::ActivateObject(GameObject& go) {
    // Index loop: Awake may add components to its own object.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        // Checked before each component, since an Awake or OnEnable may deactivate its own object;
        // the remaining components then wait for the next activation.
        if (!go.activeInHierarchy()) return;
        ActivateComponent(*go.components_[i]);
    }
}

// Awake runs even for a disabled component; only OnEnable depends on enabled_. The conditions are
// tested after Awake because it may disable or destroy the component or deactivate the object.
void Engine::ActivateComponent(Component& c) {
    if (c.destroyQueued_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.live_ && !c.destroyQueued_ && c.gameObject().activeInHierarchy()) EnableComponent(c);
}

void Engine::EnableComponent(Component& c) {
    // Set before the hook, so that disabling itself inside OnEnable passes the live_ check in
    // DisableComponent and gets its OnDisable.
    c.live_ = true;
    c.OnEnable();
    if (!c.live_) return;  // disabled itself in OnEnable
    // Start runs once in a component's life: when enabled again it goes straight back to the tick
    // lists. The queued flag keeps a component toggled before its Start from being queued twice.
    if (c.started_) {
        RegisterTicks(c);
    } else if (!c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void Engine::DisableComponent(Component& c) {
    // This check pairs each OnDisable with an earlier OnEnable, so callers can pass components in
    // any state; clearing live_ before the hook stops a nested call from repeating it.
    if (!c.live_) return;
    c.live_ = false;
    for (int p = 0; p < kPhases; ++p) UnregisterTick(c, p);
    c.OnDisable();
}

void Engine::OnEnabledChanged(Component& c) {
    // Before Awake, or on an inactive object, only the enabled_ value matters, and
    // ActivateComponent reads it when the object wakes.
    if (!c.awoken_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_) {
        if (!c.live_ && !c.destroyQueued_) EnableComponent(c);
    } else {
        DisableComponent(c);
    }
}

void Engine::OnActiveChanged(GameObject& root) {
    // Pooled objects switch on and off every frame: reuse one list per nesting depth (handlers may
    // switch other objects while this runs) instead of allocating one each time.
    if (activeScratchDepth_ == activeScratch_.size()) activeScratch_.emplace_back();
    std::vector<GameObject*>& subtree = activeScratch_[activeScratchDepth_++];
    subtree.clear();
    CollectSubtree(root, subtree);
    for (size_t i = 0; i < subtree.size(); ++i) {
        GameObject* go = subtree[i];
        // Asked per object, because a child that is itself switched off stays inactive when its
        // parent is switched on.
        if (go->activeInHierarchy()) {
            if (buildDepth_ > 0) {
                if (!go->activationQueued_) {
                    go->activationQueued_ = true;
                    pendingActivation_.emplace_back(go);
                }
            } else {
                ActivateObject(*go);
            }
        } else {
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component& c = *go->components_[i];
                DisableComponent(c);
                StopRoutines(c);  // routines end with the object's activity, invokes do not
            }
        }
    }
    --activeScratchDepth_;
}

// Lists a parent before its children; DestroyObjectNow relies on this when it walks the list
// backwards to free children first.
void Engine::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform().children()) CollectSubtree(child->gameObject(), out);
}

void Engine::SortBySerial(std::vector<GameObject*>& objects) {
    std::sort(objects.begin(), objects.end(), [](GameObject* a, GameObject* b) { return a->serial() < b->serial(); });
}

GameObject* Engine::FindObjectByName(std::string_view name, bool includeInactive) {
    using Entry = NameIndex::Entry;
    auto& index = names_.byName;
    const std::hash<std::string_view> hash;
    // The index is rebuilt only after the structure version has changed. It holds raw pointers, so
    // whatever adds, frees or renames an object has to change that version, or lookups would use
    // stale entries.
    if (names_.version != Scene::StructureVersion()) {
        index.clear();
        uint32_t order = 0;
        ForEachObjectInCreationOrder([&](GameObject& go) { index.push_back({hash(go.name()), order++, &go}); });
        std::sort(index.begin(), index.end(), [](const Entry& a, const Entry& b) {
            return a.hash != b.hash ? a.hash < b.hash : a.order < b.order;
        });
        names_.version = Scene::StructureVersion();
    }
    const size_t h = hash(name);
    // Finds the first entry with this hash. Different names can share a hash, so the loop compares
    // the name too; among equal names the earliest created object that qualifies wins.
    auto it = std::lower_bound(index.begin(), index.end(), h, [](const Entry& e, size_t v) { return e.hash < v; });
    for (; it != index.end() && it->hash == h; ++it)
        if (it->object->name() == name && (includeInactive || it->object->activeInHierarchy())) return it->object;
    return nullptr;
}

// ---------------------------------------------------------------- destruction

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyQueued_) return;
    // A delayed request does not set destroyQueued_, so a plain Destroy can still come first; the
    // stored handle then resolves to null. At time 10, a delay of 2 falls due at 12.
    if (delay > 0) {
        delayedDestroys_.push_back({object->handle(), double(time_.time) + delay});
        return;
    }
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object->handle());
}

void Engine::Destroy(Component* component, float delay) {
    if (!component || component->destroyQueued_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({component->handle(), double(time_.time) + delay});
        return;
    }
    component->destroyQueued_ = true;
    destroyQueue_.push_back(component->handle());
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object) return;
    HF_ASSERT(!walking(), "DestroyImmediate cannot run while the engine walks components; use Destroy, "
                          "which takes effect at the end of the frame");
    // Needed besides the assertion, because a replaced assert handler may return instead of
    // aborting.
    if (walking()) return;
    DestroyObjectNow(*object);
}

void Engine::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    // Moves the entries that are not yet due to the front, leaving the due ones as a tail that can
    // be cut off in one piece.
    auto due = std::partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                              [&](const DelayedDestroy& d) { return d.due > time_.time + 1e-6; });
    std::vector<DelayedDestroy> ready(due, delayedDestroys_.end());
    delayedDestroys_.erase(due, delayedDestroys_.end());
    for (auto& d : ready) {
        Object* o = ObjectRegistry::Resolve(d.target);
        if (auto* go = dynamic_cast<GameObject*>(o)) Destroy(go);
        else if (auto* c = dynamic_cast<Component*>(o)) Destroy(c);
    }
}

void Engine::SweepDestroyed() {
    // OnDestroy handlers may destroy more; those go in the same sweep.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = ObjectRegistry::Resolve(destroyQueue_[i]);
        // An object queued on its own may already have gone together with its parent.
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) DestroyObjectNow(*go);
        else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(*c);
    }
    destroyQueue_.clear();
}

void Engine::DestroyObjectNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // Handles are taken while all objects exist, because OnDestroy may free some of them and leave
    // the pointers in subtree dangling.
    std::vector<ObjectHandle> handles;
    for (GameObject* go : subtree) {
        go->destroyQueued_ = true;
        handles.push_back(go->handle());
    }
    // Every component is disabled before the first OnDestroy, so no OnDestroy runs while another
    // part of the subtree is still ticking.
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->components_.size(); ++i) DisableComponent(*go->components_[i]);
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            c.destroyQueued_ = true;
            if (c.awoken_) {
                // Cleared before the hook so that OnDestroy runs once, even if a nested call
                // reaches this component again.
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
    // OnDestroy may have reparented or destroyed parts of the subtree; free what is still ours.
    if (!ObjectRegistry::Resolve(handles[0])) return;
    root.transform().DetachFromParent();
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(*it));
        if (!go) continue;
        // Iterates over a copy, as detaching a child changes the list of children.
        for (Transform* child : std::vector<Transform*>(go->transform().children()))
            child->DetachFromParent();  // a child added during OnDestroy becomes a root
        go->transform().DetachFromParent();
        auto owned = go->scene().Release(*go);
        owned.reset();
    }
}

void Engine::DestroyComponentNow(Component& c) {
    c.destroyQueued_ = true;
    DisableComponent(c);
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
    // Fetched before the erase below, which frees c; c must not be touched after that.
    GameObject& go = c.gameObject();
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
    ++go.componentsVersion_;
    ++Scene::structureVersion_;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform().parent()) {
        Log::Info("DontDestroyOnLoad only works for root objects: " + object->name());
        return;
    }
    if (&object->scene() == survivors_.get()) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(*object, subtree);
    for (GameObject* go : subtree) {
        // Looked up per object, and ownership passes from that scene to the survivors, so the next
        // teardown of the active scene does not include it.
        Scene& from = go->scene();
        survivors_->Adopt(from.Release(*go));
    }
}

// ---------------------------------------------------------------- scenes

void Engine::SetBuildList(std::vector<SceneDef> list) { buildList_ = std::move(list); }

int Engine::BuildIndexOf(std::string_view nameOrPath) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].path == nameOrPath || SceneNameFromPath(buildList_[i].path) == nameOrPath) return int(i);
    return -1;
}

void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || size_t(buildIndex) >= buildList_.size()) {
        Log::Info("Scene with build index " + std::to_string(buildIndex) + " is not in the build list; not loaded.");
        return;
    }
    // Only records the request; Tick performs it at the end of the frame. A later call in the same
    // frame replaces it, so the last one wins.
    pendingLoad_ = buildIndex;
}

bool Engine::LoadScene(std::string_view nameOrPath) {
    int i = BuildIndexOf(nameOrPath);
    if (i < 0) {
        Log::Info("Scene '" + std::string(nameOrPath) + "' is not in the build list; not loaded.");
        return false;
    }
    LoadScene(i);
    return true;
}

void Engine::LoadSceneNow(int buildIndex) {
    HF_ASSERT(!walking(), "LoadSceneNow cannot run inside a frame; use LoadScene");
    if (buildIndex < 0 || size_t(buildIndex) >= buildList_.size()) return;
    // Drops any waiting request, which would otherwise replace this scene at the end of the next
    // Tick.
    pendingLoad_ = -1;
    PerformLoad(buildIndex);
}

// Works in passes over the whole scene: disable everything, run every OnDestroy, cut the transform
// links, then free. Hooks can thus still reach other objects of the scene. Handles are resolved
// again in the later passes because a hook may have freed an object.
void Engine::TearDownScene(Scene& scene) {
    std::vector<GameObject*> all;
    scene.ForEachObject([&](GameObject& g) { all.push_back(&g); });
    std::vector<ObjectHandle> handles;
    for (auto* g : all) handles.push_back(g->handle());
    for (auto* g : all) {
        g->destroyQueued_ = true;
        for (size_t i = 0; i < g->components_.size(); ++i) DisableComponent(*g->components_[i]);
    }
    for (auto h : handles) {
        auto* g = static_cast<GameObject*>(ObjectRegistry::Resolve(h));
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            c.destroyQueued_ = true;
            if (c.awoken_) {
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
    }
    // Objects that moved to the survivors while the scene was torn down keep living.
    for (auto h : handles) {
        auto* g = static_cast<GameObject*>(ObjectRegistry::Resolve(h));
        if (!g || &g->scene() != &scene) continue;
        // Links are cut on both sides before anything is freed, so no transform is left pointing
        // to a parent or child that went first.
        g->transform_.parent_ = nullptr;
        g->transform_.Touch();
        g->transform_.children_.clear();
    }
    scene.objects_.clear();
    scene.holes_ = 0;
    // Makes FindObjectByName rebuild its index, whose pointers into this scene are now dangling.
    ++Scene::structureVersion_;
}

void Engine::PerformLoad(int buildIndex) {
    const SceneDef& def = buildList_[size_t(buildIndex)];
    if (active_) {
        sceneUnloading.Emit(*active_);
        TearDownScene(*active_);
    }
    active_ = std::make_unique<Scene>(SceneNameFromPath(def.path), def.path, buildIndex);
    Log::Info("Loaded scene " + active_->name());
    {
        // Holds back activation while the builder runs. The scope closes before sceneLoaded is
        // emitted, so listeners find the objects awake; their Start waits for the next RunStarts.
        BuildScope scope(*this);
        if (def.build) def.build(*active_);
    }
    sceneLoaded.Emit(*active_);
}

// ---------------------------------------------------------------- application

void Engine::SetApplicationPaused(bool paused) {
    for (auto* c : FindObjectsOfType<Component>(true)) c->OnApplicationPause(paused);
    applicationPaused.Emit(paused);
    // Saved after the hooks and listeners, so preferences they write while pausing are included.
    // Resuming saves nothing.
    if (paused && services_.prefs) services_.prefs->Save();
}

void Engine::Quit() {
    if (quitting_) return;
    // Set before the hooks, so a Quit called from one of them returns at once.
    quitting_ = true;
    for (auto* c : FindObjectsOfType<Component>(true)) c->OnApplicationQuit();
    applicationQuitting.Emit();
    if (services_.prefs) services_.prefs->Save();
}

}  // namespace hf
