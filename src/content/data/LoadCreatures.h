#pragma once
// assets/data/creatures.json: {"player": [...], "enemy": [...]}, one entry per egg level in order:
// {"level", "name", "icon", "color" ("#RRGGBB"), "health", "damage", "speed", "attackRange",
// "baseAttackRange", "radius", "height", "attackTime", "hitTime"}; distances in world units, times
// in seconds. A missing or unusable field, entry or file falls back to the shipped file's, as built
// into the program. Each level roughly doubles the one below, so a merge is always worth it; an
// enemy is a little weaker and slower than the player's creature of its level.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

void LoadCreatures(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
