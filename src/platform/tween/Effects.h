#pragma once
// The shapes of the punch, shake and jump effects: offsets from a tween's start value as functions
// of its eased progress p (0..1). Pure functions, so an effect depends only on its settings and seed.
#include <cstdint>

#include "platform/core/Math.h"

namespace hf::effects {

/// A well-mixed 32-bit value of (seed, n): each effect draws its shake directions from it.
uint32_t Hash(uint32_t seed, uint32_t n);

/// Swings over `duration` seconds at `vibrato` per second, at least one (and at most 10,000).
int Swings(int vibrato, float duration);

/// Factor of the punch vector at p: half-sine swings alternating out and back, the back ones
/// scaled by `elasticity`, amplitude falling linearly per swing; 0 at both ends.
float PunchWave(float p, int swings, float elasticity);

/// Offset at p: a smooth path through `swings` random points within `strength`, decaying to the
/// start; `randomness` 0..180 degrees. Zero at both ends.
Vec3 ShakeOffset(float p, int swings, uint32_t seed, Vec3 strength, float randomness);

/// Position at p of `jumps` arcs of height `strength` carrying `start` to `target`.
Vec3 JumpPoint(Vec3 start, Vec3 target, float p, float strength, int jumps);

}  // namespace hf::effects
