#pragma once
#include "platform/core/Math.h"

class PetSpawner;

namespace content {

/// The battle's pet spawner at `at`: places the equipped pet of the store (one template per pet
/// item of assets/data/store.json), bobbing beside the player's base.
PetSpawner* BuildPetSpawner(hf::Vec3 at);

}  // namespace content
