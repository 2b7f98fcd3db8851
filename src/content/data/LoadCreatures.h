#pragma once
// assets/data/creatures.json: {"player": [...], "enemy": [...]}, one entry per egg level in order:
// {"level", "name", "icon", "color" ("#RRGGBB"), "health", "damage", "speed", "attackRange",
// "baseAttackRange", "radius", "height", "attackTime", "hitTime"}; distances in world units, times
// in seconds. A missing or unusable field, entry or file falls back to the built-in creature.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

void LoadCreatures(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
