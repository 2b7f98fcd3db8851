#pragma once
// What finishing a tutorial pays, by tutorial key (the asset's name).
#include "platform/core/AssetDatabase.h"

class TutorialRewardSO : public hf::Asset {
public:
    /// Paid once, when the player leaves the tutorial's won battle for the village.
    float money = 0;
};
