/*
 * Adds up the spawnables' counts to size a wave; an empty list gives 0.
 */
#include "game/battle/Wave.h"

namespace ZarnokGame::Spawner {

int Wave::EnemyCount() const {
    int n = 0;
    for (const Spawnable& s : spawnables) n += s.count;
    return n;
}

}  // namespace ZarnokGame::Spawner
