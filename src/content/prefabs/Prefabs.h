#pragma once
// The templates of the battle, shared between the board and the battle content. Each returns a
// prefab that lives for the whole run (so "the same template" is the same address).
#include "platform/core/Prefab.h"

namespace content {

/// Number of egg levels in the chain (levels 0 .. kEggLevels - 1).
inline constexpr int kEggLevels = 8;

/// The player's egg of `level` (its Placeable level; hatches PlayerCreaturePrefab(level)).
const hf::Prefab& EggPrefab(int level);
/// The egg the enemy base drops on itself (hatches EnemyCreaturePrefab(level)).
const hf::Prefab& EnemyEggPrefab(int level);
/// The creature hatched from an egg of `level`, for each side.
const hf::Prefab& PlayerCreaturePrefab(int level);
const hf::Prefab& EnemyCreaturePrefab(int level);

}  // namespace content
