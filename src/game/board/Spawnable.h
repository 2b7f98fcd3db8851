#pragma once
// One entry of a spawner's price list: an egg template and what it costs.
#include "platform/core/Prefab.h"

struct Spawnable {
    /// The egg's template (lives for the whole run).
    const hf::Prefab* objectTemplate = nullptr;
    /// Money.
    float price = 0;
};
