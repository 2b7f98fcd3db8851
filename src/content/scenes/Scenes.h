#pragma once
// One builder per scene of the build list.
#include "content/prefabs/Board.h"
#include "platform/core/Scene.h"

class Base;

namespace content {

/// What distinguishes one battle level from another.
struct BattleLevel {
    int number = 1;      ///< position in the level list, from 1
    bool boss = false;
    /// Run by a tutorial: no victory screen, the tutorial's steps lead on after the win.
    bool tutorial = false;
};

/// The level manager, configured with the build list's scenes, unless one lives already. Every scene
/// has it, so a run can start from any scene (the splash normally creates it first).
void AddLevelManager();

/// What a battle scene's builder leaves for the builders that add to it (the tutorial's steps).
struct BattleRefs {
    BoardRefs board;
    hf::Ref<Base> playerBase;
    hf::Ref<hf::GameObject> startPanel;
};

void BuildSplash(hf::Scene& scene);
void BuildLevelSelector(hf::Scene& scene);
void BuildTutorial(hf::Scene& scene, int index);
void BuildVillage(hf::Scene& scene);
void BuildMap(hf::Scene& scene);
BattleRefs BuildBattle(hf::Scene& scene, const BattleLevel& level);

}  // namespace content
