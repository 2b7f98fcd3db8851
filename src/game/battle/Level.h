#pragma once
#include <vector>

#include "game/battle/Wave.h"

namespace ZarnokGame::Spawner {

/// The waves of a wave-spawner level, played in order.
struct Level {
    std::vector<Wave> waves;
};

}  // namespace ZarnokGame::Spawner
