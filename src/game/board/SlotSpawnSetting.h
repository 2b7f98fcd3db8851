#pragma once
// The price list of egg-selling slots (a data asset): entry i is the egg a slot of level i + 1
// sells, and that egg template's Placeable level is i.
#include <vector>

#include "game/board/Spawnable.h"
#include "platform/core/AssetDatabase.h"

class SlotSpawnSetting : public hf::Asset {
public:
    std::vector<Spawnable> spawnableObjects;

    int lastIndex() const { return int(spawnableObjects.size()) - 1; }
};
