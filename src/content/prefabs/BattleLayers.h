#pragma once
// The physics layers the battle needs beyond the shared ones: "Player" and "Enemy" (the creatures of
// each side) and "EnemyBase" (the enemy's base; the player's is on the shared "Base").

namespace content {

/// Names the three layers (idempotent), each on a layer number nobody else has named.
void DefineBattleLayers();

}  // namespace content
