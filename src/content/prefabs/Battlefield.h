#pragma once
// The world objects of a battle: the lane, the two bases at its ends, turret platforms with their
// turrets and bullets. Ground-plane layout (y up): the lane runs along +z from the player's base,
// near the board, to the enemy base.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace hf {
class Spline;
}
class Base;
class EnemyBase;
class TurretPlatform;

namespace content::battlefield {

inline constexpr float kLaneStartZ = 0.8f;   ///< lane position 0: just in front of the player's base
inline constexpr float kLaneLength = 12.0f;  ///< world units
inline constexpr float kLaneEndZ = kLaneStartZ + kLaneLength;
/// Each base's collider reaches 0.2 past its lane end, so a creature arriving there strikes it.
inline constexpr float kBaseDepth = 1.2f;
inline constexpr float kPlayerBaseZ = kLaneStartZ - 0.2f - kBaseDepth * 0.5f;
inline constexpr float kEnemyBaseZ = kLaneEndZ + 0.2f + kBaseDepth * 0.5f;

struct EnemyBaseSpec {
    float health = 25;
    float spawnRate = 8.5f;  ///< seconds; the remote configuration may replace it
    std::vector<const hf::Prefab*> eggs;
};

/// The lane: a straight path from kLaneStartZ to kLaneEndZ.
hf::Spline* BuildLane();
/// The player's base at the lane's start (layer "Base"), taking dropped eggs.
Base* BuildPlayerBase(hf::Spline& lane, float health = 25);
/// The enemy base at the lane's end (layer "EnemyBase"), whose creatures walk the lane backwards.
EnemyBase* BuildEnemyBase(hf::Spline& lane, const EnemyBaseSpec& spec);
/// A platform that builds TurretPrefab() for `cost` money when tapped, named "TurretPlatform<index>".
TurretPlatform* BuildTurretPlatform(hf::Vec3 position, float cost, int index = 0);

const hf::Prefab& TurretPrefab();
const hf::Prefab& BulletPrefab();

}  // namespace content::battlefield
