#pragma once
#include <vector>

#include "game/battle/Spawnable.h"

namespace ZarnokGame::Spawner {

/// One wave of the wave spawner. Times in seconds of scaled game time (the pause between waves:
/// unscaled).
struct Wave {
    float spawnRate = 1;            ///< between two spawns within the wave
    float delayBetweenWaves = 10;   ///< pause before this wave begins, after the previous one ends
    std::vector<Spawnable> spawnables;

    /// The sum of the spawnables' counts.
    int EnemyCount() const;
};

}  // namespace ZarnokGame::Spawner
