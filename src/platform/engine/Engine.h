#pragma once
// The engine: time, the loaded scenes and their objects, the frame, timed work, tweens, the seeded
// random generator, the clock and the platform services. One engine runs at a time; static game
// facades reach it through Engine::Current(), objects and components through the ObjectHost it is.
//
// The frame (Tick), in order:
//   pending Starts; fixed steps (as many 0.02 s steps of scaled time as have accumulated: FixedUpdate,
//   then the fixed-step hooks, where physics reports contacts); Update; invokes and routines; tweens;
//   LateUpdate; end-of-frame destruction; the pending scene load.
// While a phase walks the components the graph is locked: creations take effect for the next walk,
// destructions at the end of the frame.
//
// Its parts, one concept each: TickLists (who is ticked in which phase), Lifecycle (waking, enabling,
// destruction), TimedWork (invokes and routines), ObjectFinder (searches over the loaded scenes).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectHost.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Signal.h"
#include "platform/core/Time.h"
#include "platform/engine/Finds.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Ticking.h"
#include "platform/engine/TimedWork.h"
#include "platform/services/Services.h"

namespace hf {

class TweenEngine;
class AssetDatabase;
class Input;
class UIEvents;

class Engine final : private ObjectHost {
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
    const Time& time() const override { return time_; }
    TweenEngine& tweens() { return *tweens_; }
    Random& random() { return random_; }
    Clock& clock() { return *clock_; }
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
    void Destroy(GameObject* object, float delay = 0) override { life_.Destroy(object, delay); }
    void Destroy(Component* component, float delay = 0) { life_.Destroy(component, delay); }
    void DontDestroyOnLoad(GameObject* object);

    /// Components of type T in all loaded scenes, in creation order of their objects. Objects that are
    /// not active in the hierarchy are skipped unless includeInactive.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (auto& [t, go] : finder_.ObjectsOfType<T>())
            if (includeInactive || go->activeInHierarchy()) out.push_back(t);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        for (auto& [t, go] : finder_.ObjectsOfType<T>())
            if (includeInactive || go->activeInHierarchy()) return t;
        return nullptr;
    }
    GameObject* FindObjectByName(std::string_view name, bool includeInactive = false) {
        return finder_.ByName(name, includeInactive);
    }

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
    size_t TickedCount(Component::TickPhase phase) const { return ticks_.Count(phase); }

private:
    // ---- what objects and components ask of their host
    Scene& SceneForNewObjects() override { return active_ ? *active_ : *survivors_; }
    void OnObjectCreated(GameObject& go) override;
    void OnAttached(Component& c) override { life_.OnAttached(c); }
    void OnEnabledChanged(Component& c) override { life_.OnEnabledChanged(c); }
    void OnActiveChanged(GameObject& root) override { life_.OnActiveChanged(root); }
    void BeginBuild() override { life_.BeginBuild(); }
    void EndBuild() override { life_.EndBuild(); }
    void AddInvoke(Component& owner, std::function<void()> fn, float delay, float period) override {
        work_.AddInvoke(owner, std::move(fn), delay, period);
    }
    void CancelInvokes(const Component& owner) override { work_.CancelInvokes(owner); }
    bool HasInvokes(const Component& owner) const override { return work_.HasInvokes(owner); }
    RoutineId AddRoutine(Component& owner, Routine routine) override {
        return work_.AddRoutine(owner, std::move(routine));
    }
    void StopRoutine(const Component& owner, RoutineId id) override { work_.StopRoutine(owner, id); }
    void StopRoutines(const Component& owner) override { work_.StopRoutines(owner); }

    void PerformLoad(int buildIndex);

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
    ObjectFinder finder_{survivors_, active_};
    int pendingLoad_ = -1;

    TickLists ticks_;
    TimedWork work_{time_};
    Lifecycle life_{ticks_, work_, time_};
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
