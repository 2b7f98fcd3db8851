#pragma once
// What every run of the game (the program, and scene tests) sets up on a fresh engine before the
// first scene: the named physics layers, the pointer's camera and its picking into the world.
namespace hf {
class Engine;
}

namespace content {

/// The physics layers the content puts objects on.
namespace layer {
inline constexpr int kDefault = 0;
inline constexpr int kPlaceable = 8;  ///< eggs and anything else the finger drags
inline constexpr int kStickman = 9;   ///< creatures
inline constexpr int kSlot = 10;      ///< board slots: drop targets
inline constexpr int kBase = 11;      ///< the two bases
inline constexpr int kPlatform = 12;  ///< turret platforms, socket blocks and other tap targets
inline constexpr int kGround = 13;
inline constexpr int kPlayer = 14;     ///< the player's creatures
inline constexpr int kEnemy = 15;      ///< the enemy's creatures
inline constexpr int kEnemyBase = 16;
}  // namespace layer

/// Names the layers above (idempotent).
void DefineLayers();

/// Names the layers, points the pointer through the main camera and picks world objects with
/// physics raycasts.
void ConfigureEngine(hf::Engine& engine);

}  // namespace content
