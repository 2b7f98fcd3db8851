#pragma once
// Owns the chain of scenes: the persistent level number, which battle scene a level plays, boss
// levels, every scene switch, and the level's progression events for analytics.
#include <string>
#include <vector>

#include "game/framework/SingletonComponent.h"

namespace ZarnokGame::LevelSystem {

class LevelManager final : public Singleton::SingletonComponent<LevelManager> {
public:
    bool hasMap = false;      ///< a scene named "Map" is in the build list
    int mapIndex = 0;         ///< its build position
    float levelStartTime = 0;  ///< seconds since application start at the last scene load
    int startingLevel = 1;    ///< the stored level number when the manager started
    std::string VillageScene;  ///< scene path; empty when unset
    std::vector<std::string> TutorialScenes;
    std::vector<std::string> LevelScenes;  ///< battle levels, played in order and repeated

    static int CurrentLevel();
    int LevelCount() const { return int(LevelScenes.size()); }
    int SessionLevelCount() const;
    /// Scene path of level number n (counted from 1; wraps after the last scene). Empty list: "".
    std::string LevelSceneOf(int level) const;
    /// The current level's scene file name contains "Boss" (case-sensitive).
    bool IsBossLevel() const;
    /// The same, asked of the live manager only: false without one, and never a search or a
    /// creation (every creature asks as it is made).
    static bool InBossLevel();

    void Restart();
    void NextLevel();
    void OpenLevel(int level);
    void OpenTutorialLevel(int index);
    void OpenMap();
    void OpenVillage();
    void OpenBuildIndex(int index);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ChildInit() override;

private:
    void OnGameFinished();
    void OnGameFailed();
    void OnSceneLoaded();
    void LogStart();
    float SecondsSinceLevelStart() const;

    int sceneLoadedConnection_ = 0;
};

}  // namespace ZarnokGame::LevelSystem
