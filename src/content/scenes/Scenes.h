#pragma once
// One builder per scene of the build list.
#include "platform/core/Scene.h"

namespace content {

/// What distinguishes one battle level from another.
struct BattleLevel {
    int number = 1;      ///< position in the level list, from 1
    bool boss = false;
};

/// The level manager, configured with the build list's scenes, unless one lives already. Every scene
/// has it, so a run can start from any scene (the splash normally creates it first).
void AddLevelManager();

void BuildSplash(hf::Scene& scene);
void BuildLevelSelector(hf::Scene& scene);
void BuildTutorial(hf::Scene& scene, int index);
void BuildVillage(hf::Scene& scene);
void BuildMap(hf::Scene& scene);
void BuildBattle(hf::Scene& scene, const BattleLevel& level);

}  // namespace content
