#pragma once
// The engine: time, the loaded scenes and their objects, the frame, timed work, tweens, the seeded
// random generator, the clock and the platform services. One engine runs at a time; static game
// facades reach it through Engine::Current().
//
// The frame (Tick), in order:
//   pending Starts; fixed steps (as many 0.02 s steps of scaled time as have accumulated: FixedUpdate,
//   then the fixed-step hooks, where physics reports contacts); Update; invokes and routines; tweens;
//   LateUpdate; end-of-frame destruction; the pending scene load.
// While a phase walks the components the graph is locked: creations take effect for the next walk,
// destructions at the end of the frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Signal.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"

namespace hf {

class TweenEngine;
class AssetDatabase;
class Input;
class UIEvents;

class Engine {
public:
    explicit Engine(Services services = {}, uint64_t seed = 1, std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. Asserts when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    /// Advances one frame by `realDt` seconds of real (or simulated) time.
    void Tick(float realDt);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    TweenEngine& tweens() { return *tweens_; }
    Random& random() { return random_; }
    Clock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> clock);
    Services& services() { return services_; }
    ObjectPool& pool() { return pool_; }
    AssetDatabase& assets() { return *assets_; }
    /// The pointer, the screen size and the drag-and-drop set; fed by the front end.
    Input& input() { return *input_; }
    /// The canvases and the UI's pointer events (the UI sees each press before the world).
    UIEvents& ui() { return *ui_; }

    // ---- scenes
    void SetBuildList(std::vector<SceneDef> list);
    const std::vector<SceneDef>& buildList() const { return buildList_; }
    /// Build position of a scene given by name or path, or -1.
    int BuildIndexOf(std::string_view nameOrPath) const;
    /// Requests a single-scene load; it takes effect at the end of the frame. Out of range: logged, ignored.
    void LoadScene(int buildIndex);
    bool LoadScene(std::string_view nameOrPath);
    /// Loads at once; only outside a frame (start-up, tests).
    void LoadSceneNow(int buildIndex);
    bool IsLoadPending() const { return pendingLoad_ >= 0; }
    Scene* activeScene() { return active_.get(); }
    Scene& survivors() { return *survivors_; }
    /// Fired after a loaded scene's objects have run Awake and OnEnable, before their Start.
    Signal<Scene&> sceneLoaded;
    /// Fired before a scene is torn down by a load or by the engine's end, while its objects still live.
    Signal<Scene&> sceneUnloading;
    /// Fired after every component heard OnApplicationPause / OnApplicationQuit.
    Signal<bool> applicationPaused;
    Signal<> applicationQuitting;
    /// Fired at the very end of every frame (after destruction and the scene load).
    Signal<> frameEnded;

    // ---- objects
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    /// Destroys at once. Not allowed while a phase walks components (asserts, says to use Destroy).
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    /// Components of type T in all loaded scenes, in creation order of their objects. Objects that are
    /// not active in the hierarchy are skipped unless includeInactive.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (auto& [t, go] : ObjectsOfType<T>())
            if (includeInactive || go->activeInHierarchy()) out.push_back(t);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        for (auto& [t, go] : ObjectsOfType<T>())
            if (includeInactive || go->activeInHierarchy()) return t;
        return nullptr;
    }
    GameObject* FindObjectByName(std::string_view name, bool includeInactive = false);

    /// While a scope lives, new objects and components wait: their Awake and OnEnable run, in creation
    /// order, when the outermost scope ends. Scene and prefab builders run inside one.
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : e_(e) { ++e_.buildDepth_; }
        ~BuildScope() { e_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& e_;
    };

    // ---- application
    /// Tells every component the application was paused or resumed and flushes the store on pause.
    void SetApplicationPaused(bool paused);
    /// Tells every component the application quits and flushes the store. Call once, before teardown.
    void Quit();
    bool quitting() const { return quitting_; }

    /// Runs after FixedUpdate on every fixed step (physics contact detection).
    int AddFixedStepHook(std::function<void()> hook) { return fixedHooks_.Connect(std::move(hook)); }
    void RemoveFixedStepHook(int id) { fixedHooks_.Disconnect(id); }

    /// Components currently ticked in a phase (benchmarks, tests).
    size_t TickedCount(Component::TickPhase phase) const;
    bool walking() const { return walking_ > 0; }

    // ---- used by Component and GameObject
    void OnAttached(Component& c);
    void OnEnabledChanged(Component& c);
    void OnActiveChanged(GameObject& root);
    void OnObjectCreated(GameObject& go);
    void AddInvoke(Component& owner, std::function<void()> fn, float delay, float period);
    void CancelInvokes(const Component& owner);
    bool HasInvokes(const Component& owner) const;
    RoutineId AddRoutine(Component& owner, Routine routine);
    void StopRoutine(const Component& owner, RoutineId id);
    void StopRoutines(const Component& owner);
    uint64_t NextSerial() { return ++serial_; }

private:
    struct TickList {
        std::vector<Component*> items;
        size_t holes = 0;
    };
    struct InvokeEntry {
        ObjectHandle owner;
        std::function<void()> fn;
        double due;
        float period;  // <= 0: once
        uint64_t order;
        bool cancelled = false;
    };
    struct RoutineEntry {
        ObjectHandle owner;
        uint32_t id;
        Routine routine;
        bool stopped = false;
    };
    struct DelayedDestroy {
        ObjectHandle target;
        double due;
    };

    /// Calls `fn` on every object of the loaded scenes in creation order; a `fn` returning bool
    /// stops the walk by returning true. Each scene keeps its objects in creation order (unless an
    /// older object moved in), so the walk merges the two lists as it goes.
    /// Every T of the loaded scenes with its object, active or not, in creation order; found again
    /// only after the scenes' structure changed.
    template <class T>
    const std::vector<std::pair<T*, GameObject*>>& ObjectsOfType() {
        struct Found {
            const Engine* engine = nullptr;
            uint64_t version = 0;
            std::vector<std::pair<T*, GameObject*>> items;
        };
        static thread_local Found found;
        if (found.engine != this || found.version != Scene::StructureVersion()) {
            found.items.clear();
            ForEachObjectInCreationOrder([&](GameObject& go) {
                for (auto& c : go.components())
                    if (auto* t = ComponentCast<T>(c.get())) found.items.emplace_back(t, &go);
            });
            found.engine = this;
            found.version = Scene::StructureVersion();
        }
        return found.items;
    }

    template <class Fn>
    void ForEachObjectInCreationOrder(Fn&& fn) {
        auto call = [&](GameObject& g) {
            if constexpr (std::is_same_v<decltype(fn(g)), bool>)
                return fn(g);
            else
                return fn(g), false;
        };
        if (survivors_->ordered_ && (!active_ || active_->ordered_)) {
            // Indexes, not iterators: `fn` may create objects, which the walk does not visit.
            const auto& a = survivors_->objects_;
            static const std::vector<std::unique_ptr<GameObject>> kNone;
            const auto& b = active_ ? active_->objects_ : kNone;
            const size_t na = a.size(), nb = b.size();
            size_t i = 0, j = 0;
            while (true) {
                while (i < na && !a[i]) ++i;
                while (j < nb && !b[j]) ++j;
                GameObject* next;
                if (i < na && (j >= nb || a[i]->serial() < b[j]->serial()))
                    next = a[i++].get();
                else if (j < nb)
                    next = b[j++].get();
                else
                    return;
                if (call(*next)) return;
            }
        }
        std::vector<GameObject*> all;
        survivors_->ForEachObject([&](GameObject& g) { all.push_back(&g); });
        size_t split = all.size();
        if (active_) active_->ForEachObject([&](GameObject& g) { all.push_back(&g); });
        if (split != 0 && split != all.size()) SortBySerial(all);
        for (auto* g : all)
            if (call(*g)) return;
    }
    static void SortBySerial(std::vector<GameObject*>& objects);

    // Every object by name, names of one kind in creation order; rebuilt after the scenes'
    // structure changed (a rename counts), so the views into the names stay valid while used.
    struct NameIndex {
        uint64_t version = 0;
        struct Entry {
            size_t hash;     // of the name: sorting by it compares no text
            uint32_t order;  // creation order
            GameObject* object;
        };
        std::vector<Entry> byName;
    };
    NameIndex names_;

    void EndBuild();
    void ActivateObject(GameObject& go);
    void ActivateComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RegisterTicks(Component& c);
    void UnregisterTick(Component& c, int phase);
    void WalkPhase(int phase);
    void CompactTicks();
    void RunStarts();
    void RunInvokes();
    void RunRoutines();
    void RunDelayedDestroys();
    void SweepDestroyed();
    void DestroyObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void TearDownScene(Scene& scene);
    void PerformLoad(int buildIndex);
    static void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);

    static Engine* current_;

    Services services_;
    Time time_;
    Random random_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<AssetDatabase> assets_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<UIEvents> ui_;  // after input_: it registers with the input and leaves it first
    ObjectPool pool_;

    std::vector<SceneDef> buildList_;
    std::unique_ptr<Scene> survivors_;
    std::unique_ptr<Scene> active_;
    int pendingLoad_ = -1;

    TickList ticks_[3];
    int walking_ = 0;
    std::vector<Ref<Component>> startQueue_;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> pendingActivation_;
    std::deque<std::vector<GameObject*>> activeScratch_;  // deque: a nested call's growth keeps ours valid
    size_t activeScratchDepth_ = 0;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<InvokeEntry> invokes_;
    uint64_t invokeOrder_ = 0;
    std::vector<RoutineEntry> routines_;
    uint32_t nextRoutineId_ = 1;
    Signal<> fixedHooks_;
    double fixedAccumulator_ = 0;
    uint64_t serial_ = 0;
    bool quitting_ = false;
};

// Convenience forms of the engine's object operations, on the running engine.
inline void Destroy(GameObject* object, float delay = 0) { Engine::Current().Destroy(object, delay); }
inline void Destroy(Component* component, float delay = 0) { Engine::Current().Destroy(component, delay); }
inline void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace hf
