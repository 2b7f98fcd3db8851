#pragma once
#include "platform/core/Math.h"

class Dragon;

namespace content {

/// The player's dragon, resting beside the lane at `at`, which takes off, spins and breathes fire
/// over the battle when the enemy base is destroyed.
Dragon* BuildDragon(hf::Vec3 at);

}  // namespace content
