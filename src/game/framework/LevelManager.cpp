/*
 * Turns the stored level number into a scene to load and reports each level's start, completion or
 * failure. The number lives in SaveData and is read afresh on each use, so a method that changes
 * it must store it before picking the scene or logging. Bus events bring in the battle's outcome,
 * while the engine's sceneLoaded signal restarts the level clock.
 */
#include "game/framework/LevelManager.h"

#include <charconv>

#include "game/framework/EventManager.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/tween/Tween.h"

namespace ZarnokGame::LevelSystem {

using EventSystem::EventManager;

namespace {
void Progression(hf::ProgressionStatus status, int level) {
    if (auto* analytics = Platform::Analytics())
        analytics->ProgressionEvent(status, std::to_string(level), "", -1);
}

std::string SecondsText(float s) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, s);
    return std::string(buf, r.ptr);
}

void StopAllTweens() { hf::Engine::Current().tweens().KillAll(); }
}  // namespace

// With several scenes named "Map" the last one in the build list wins. The stored level is
// captured here as the base for SessionLevelCount.
void LevelManager::ChildInit() {
    const auto& list = hf::Engine::Current().buildList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (hf::SceneNameFromPath(list[i].path) == "Map") {
            hasMap = true;
            mapIndex = int(i);
        }
    }
    startingLevel = SaveData::CurrentLevel();
}

void LevelManager::OnEnable() {
    EventManager::StartListening(Events::OnGameFinished, this, &LevelManager::OnGameFinished);
    EventManager::StartListening(Events::OnGameFailed, this, &LevelManager::OnGameFailed);
    // The id is kept because the lambda, unlike the bus listeners, can't be rebuilt to identify
    // the connection later.
    sceneLoadedConnection_ = engine().sceneLoaded.Connect([this](hf::Scene&) { OnSceneLoaded(); });
}

void LevelManager::OnDisable() {
    EventManager::StopListening(Events::OnGameFinished, this, &LevelManager::OnGameFinished);
    EventManager::StopListening(Events::OnGameFailed, this, &LevelManager::OnGameFailed);
    engine().sceneLoaded.Disconnect(sceneLoadedConnection_);
}

int LevelManager::CurrentLevel() { return SaveData::CurrentLevel(); }

// Started at level 5 and now at 8 gives 3; opening a level below the starting one makes it
// negative.
int LevelManager::SessionLevelCount() const { return SaveData::CurrentLevel() - startingLevel; }

std::string LevelManager::LevelSceneOf(int level) const {
    if (LevelScenes.empty()) return {};
    int n = LevelCount();
    // With 10 scenes, level 1 gives index 0 and level 11 wraps to 0. Level 0 gives -1 % 10 = -1,
    // which the added n turns into 9.
    int index = ((level - 1) % n + n) % n;  // also sane for a damaged, non-positive level number
    return LevelScenes[size_t(index)];
}

bool LevelManager::IsBossLevel() const {
    std::string path = LevelSceneOf(CurrentLevel());
    return !path.empty() && hf::SceneNameFromPath(path).find("Boss") != std::string::npos;
}

// Existing() may give null, which counts as no boss level.
bool LevelManager::InBossLevel() {
    LevelManager* manager = Existing();
    return manager && manager->IsBossLevel();
}

void LevelManager::Restart() {
    if (LevelScenes.empty()) return;
    if (hf::Scene* active = engine().activeScene()) engine().LoadScene(active->buildIndex());
    LogStart();
}

void LevelManager::NextLevel() {
    StopAllTweens();
    // The number advances even when no battle scenes are listed; only the load and the start event
    // are skipped.
    SaveData::SetCurrentLevel(SaveData::CurrentLevel() + 1);
    if (LevelScenes.empty()) return;
    engine().LoadScene(std::string_view(LevelSceneOf(CurrentLevel())));
    LogStart();
}

void LevelManager::OpenLevel(int level) {
    // Zero and negative levels are stored as 1.
    SaveData::SetCurrentLevel(level < 2 ? 1 : level);
    if (LevelScenes.empty()) return;
    engine().LoadScene(std::string_view(LevelSceneOf(CurrentLevel())));
    LogStart();
}

void LevelManager::OpenTutorialLevel(int index) {
    if (index < 0 || index >= int(TutorialScenes.size())) return;
    StopAllTweens();
    engine().LoadScene(std::string_view(TutorialScenes[size_t(index)]));
}

void LevelManager::OpenMap() {
    StopAllTweens();
    if (hasMap) engine().LoadScene(mapIndex);
}

void LevelManager::OpenVillage() {
    if (VillageScene.empty()) return;
    StopAllTweens();
    engine().LoadScene(std::string_view(VillageScene));
}

void LevelManager::OpenBuildIndex(int index) {
    StopAllTweens();
    engine().LoadScene(index);
}

void LevelManager::LogStart() { Progression(hf::ProgressionStatus::Start, CurrentLevel()); }

float LevelManager::SecondsSinceLevelStart() const {
    return float(engine().time().realtimeSinceStartup) - levelStartTime;
}

void LevelManager::OnSceneLoaded() { levelStartTime = float(engine().time().realtimeSinceStartup); }

// Reports the level as currently stored, so it must run before NextLevel raises the number.
void LevelManager::OnGameFinished() {
    Progression(hf::ProgressionStatus::Complete, CurrentLevel());
    hf::Log::Info("LevelManager :: LevelCompleted : " + SecondsText(SecondsSinceLevelStart()));
}

void LevelManager::OnGameFailed() {
    Progression(hf::ProgressionStatus::Fail, CurrentLevel());
    hf::Log::Info("LevelManager :: LevelFailed : " + SecondsText(SecondsSinceLevelStart()));
}

}  // namespace ZarnokGame::LevelSystem
