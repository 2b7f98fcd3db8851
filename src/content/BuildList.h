#pragma once
// The game's build list: every scene in build order, each with its builder.
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace content {

/// Splash, LevelSelector, Tutorial_1, Tutorial_2, Village, Map, then the battle levels.
std::vector<hf::SceneDef> BuildList();

/// Scene paths of the battle levels, in play order.
std::vector<std::string> LevelScenePaths();

/// "Scenes/<name>.scene"
std::string ScenePath(const std::string& name);

}  // namespace content
