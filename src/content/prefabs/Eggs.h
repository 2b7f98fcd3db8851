#pragma once
// The egg chain of the board (EggPrefab, EnemyEggPrefab in Prefabs.h) and what goes with it.
//
// An egg template's root stands on the slot surface (its shapes rise above it). Its direct children
// are, in order: the four cracking stages (whole, cracked, opening, shell), the shard particles,
// and (player's eggs only) the world-space hatch timer. The player's egg drags on the "Placeable"
// layer, merges into EggPrefab(level + 1) (the top level does not merge) and hatches
// PlayerCreaturePrefab(level); the enemy's egg has no collider and hatches EnemyCreaturePrefab(level).
// Looks and prices come from assets/data/eggs.json (FindEggSpec).
#include "platform/core/Prefab.h"

class SlotSpawnSetting;

namespace content {

/// The spawners' price list: entry i sells EggPrefab(i) at egg i's price. Kept in the running
/// engine's asset database (made on first use, from the loaded egg data).
SlotSpawnSetting& EggSpawnSetting();

/// The confetti of a merge: a burst of sparks that removes itself when its last spark dies.
const hf::Prefab& MergeConfettiPrefab();

}  // namespace content
