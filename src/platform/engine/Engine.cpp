/*
 * Runs the game frame by frame and owns the scenes and the subsystems the frame drives. Tick
 * advances the clock values, then passes control through starts, fixed steps, updates, timed work,
 * tweens, destruction and any pending scene load. LoadScene only records an index that Tick picks
 * up at the end of the frame, while LoadSceneNow goes straight to PerformLoad. The constructor
 * registers the engine in process-wide pointers, and the destructor clears them only after both
 * scenes are torn down.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIEvents.h"

namespace hf {

Engine* Engine::current_ = nullptr;

// Without a clock the system clock is used. The UI events are built on the input, so the input has
// to exist first.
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
    ObjectHost::Install(this);
    Component::runningEngine_ = this;
    Component::runningTime_ = &time_;
}

Engine::~Engine() {
    // Tear down like a quitting application: scene first, then the survivors, so OnDisable and
    // OnDestroy of every component run while the rest of the engine is still there.
    if (active_) sceneUnloading.Emit(*active_);
    life_.BeginBuild();  // nothing created during teardown wakes up
    if (active_) life_.TearDown(*active_);
    active_.reset();
    life_.TearDown(*survivors_);
    survivors_.reset();
    work_.Clear();
    // Tweens are dropped with the tween engine, without callbacks: their owners are gone.
    current_ = nullptr;
    // Cleared only now, since components running OnDisable and OnDestroy above may still reach the
    // engine through these pointers.
    ObjectHost::Install(nullptr);
    Component::runningEngine_ = nullptr;
    Component::runningTime_ = nullptr;
}

Engine& Engine::Current() {
    HF_ASSERT(current_ != nullptr, "no Engine is running");
    return *current_;
}

Engine* Engine::TryCurrent() { return current_; }

// Serials rise from 1 and are never reused by this engine, which lets searches order objects by
// creation.
void Engine::OnObjectCreated(GameObject& go) { go.serial_ = ++serial_; }

// ---------------------------------------------------------------- frame

void Engine::Tick(float realDt) {
    if (realDt < 0) realDt = 0;
    // Only realtimeSinceStartup gets the full duration. A 0.5 s stall advances game time by a
    // third of a second, at scale 1.
    float dt = std::min(realDt, time_.maximumDeltaTime);
    time_.realtimeSinceStartup += realDt;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    // Platform answers (ad results, server time, ...) arrive on the main thread, before the game runs.
    services_.Update(time_.unscaledDeltaTime);
    life_.RunStarts();

    fixedAccumulator_ += time_.deltaTime;
    // The fixed steps overwrite time and deltaTime with their own values, so the frame's are saved
    // here and restored after the loop.
    const float frameTime = time_.time, frameDelta = time_.deltaTime;
    // The remainder carries over to the next frame: starting from zero, 0.05 s runs two steps of
    // 0.02 and leaves 0.01. The small tolerance keeps rounding from delaying a step that is due.
    // At timeScale 0 nothing accumulates.
    while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-6) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        time_.time = time_.fixedTime;
        time_.deltaTime = time_.fixedDeltaTime;
        // Objects created in an earlier step get their Start before this step's FixedUpdate.
        life_.RunStarts();
        ticks_.Walk(Component::kFixedUpdate);
        {
            TickLists::WalkScope walk(ticks_);
            fixedHooks_.Emit();
        }
        time_.inFixedStep = false;
    }
    time_.time = frameTime;
    time_.deltaTime = frameDelta;

    life_.RunStarts();
    ticks_.Walk(Component::kUpdate);
    work_.RunInvokes();
    work_.RunRoutines();
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    ticks_.Walk(Component::kLateUpdate);
    ticks_.Compact();

    life_.RunDestructions();
    if (pendingLoad_ >= 0) {
        // Cleared before loading, so a LoadScene call made while the new scene is built stays
        // pending for the next frame.
        int index = std::exchange(pendingLoad_, -1);
        PerformLoad(index);
    }
    if (active_) active_->Compact();
    survivors_->Compact();
    frameEnded.Emit();
}

// ---------------------------------------------------------------- scenes

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform().parent()) {
        Log::Info("DontDestroyOnLoad only works for root objects: " + object->name());
        return;
    }
    if (&object->scene() == survivors_.get()) return;
    life_.MoveToSurvivors(*object, *survivors_);
}

void Engine::SetBuildList(std::vector<SceneDef> list) { buildList_ = std::move(list); }

int Engine::BuildIndexOf(std::string_view nameOrPath) const {
    // The first match in the list wins, whether by path or by name.
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].path == nameOrPath || SceneNameFromPath(buildList_[i].path) == nameOrPath) return int(i);
    return -1;
}

void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || size_t(buildIndex) >= buildList_.size()) {
        Log::Info("Scene with build index " + std::to_string(buildIndex) + " is not in the build list; not loaded.");
        return;
    }
    // A later request in the same frame replaces an earlier one.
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
    HF_ASSERT(!ticks_.walking(), "LoadSceneNow cannot run inside a frame; use LoadScene");
    if (buildIndex < 0 || size_t(buildIndex) >= buildList_.size()) return;
    // Drops any pending request, which would otherwise replace this scene at the end of the next
    // frame.
    pendingLoad_ = -1;
    PerformLoad(buildIndex);
}

void Engine::PerformLoad(int buildIndex) {
    const SceneDef& def = buildList_[size_t(buildIndex)];
    if (active_) {
        sceneUnloading.Emit(*active_);
        life_.TearDown(*active_);
    }
    active_ = std::make_unique<Scene>(SceneNameFromPath(def.path), def.path, buildIndex);
    Log::Info("Loaded scene " + active_->name());
    {
        // The scope closes before sceneLoaded fires, so listeners meet objects that have already
        // run Awake and OnEnable.
        ObjectHost::BuildScope scope(*this);
        if (def.build) def.build(*active_);
    }
    sceneLoaded.Emit(*active_);
}

// ---------------------------------------------------------------- application

void Engine::SetApplicationPaused(bool paused) {
    // Inactive objects are told too. The search returns its own list, so components created by a
    // handler do not disturb the loop.
    for (auto* c : FindObjectsOfType<Component>(true)) c->OnApplicationPause(paused);
    applicationPaused.Emit(paused);
    // Saved last, so that preferences written by the handlers above are included.
    if (paused && services_.prefs) services_.prefs->Save();
}

void Engine::Quit() {
    if (quitting_) return;
    // Set before the handlers run, so a Quit call from one of them returns at once.
    quitting_ = true;
    for (auto* c : FindObjectsOfType<Component>(true)) c->OnApplicationQuit();
    applicationQuitting.Emit();
    if (services_.prefs) services_.prefs->Save();
}

}  // namespace hf
