#pragma once
// assets/data/levels.json: what makes one battle level harder than another.
//   {"levels": [...], "repeat": {...}}
// "levels" has one entry per level scene, in play order: {"level", "enemyHealth" (the enemy base's
// health; each creature that reaches it strikes 5), "spawnRate" (seconds between the enemy's eggs),
// "enemyEggs" (the egg levels the enemy draws from, uniformly), "turretCost" (money for the first
// turret platform; each further one costs that times its number), "consolation" (money a defeat
// pays, a multiple of 10, at most half the level's plain win)}. The level scenes repeat after the
// last one while the level number keeps growing: every further pass adds "repeat" once more
// ({"enemyHealth", "spawnRate", "enemyEggLevels", "turretCost", "consolation"}), "minSpawnRate"
// bounds the enemy's pace, and "maxPasses" (a whole number from 0; unbounded when no file gives it) is
// the most times the repeat is added: the player's upgrades top out, so an enemy that grew without end
// would turn every battle into a stalemate.
// A missing or unusable field, entry or file falls back to the shipped file's, as built into the
// program.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/AssetDatabase.h"

namespace content {

class LevelSpec : public hf::Asset {
public:
    int level = 1;
    float enemyHealth = 25;
    float spawnRate = 8.5f;
    std::vector<int> enemyEggs{0};
    float turretCost = 150;
    int consolation = 100;

    /// The asset name of a level scene's entry: "level/3".
    static std::string AssetName(int level);
};

/// What each further pass over the level scenes adds.
class LevelRepeat : public hf::Asset {
public:
    float enemyHealth = 0;
    float spawnRate = 0;
    int enemyEggLevels = 0;
    float turretCost = 0;
    int consolation = 0;
    float minSpawnRate = 1;
    int maxPasses = kUnbounded;

    static constexpr int kUnbounded = -1;

    static constexpr const char* kAssetName = "level/repeat";
};

void LoadLevels(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

/// Level scene `scene` (1-based, in play order) on pass `pass` over the scenes (0 the first):
/// the loaded entry with the repeat added `pass` times, or the built-in one.
LevelSpec FindLevelSpec(int scene, int pass = 0);

}  // namespace content
