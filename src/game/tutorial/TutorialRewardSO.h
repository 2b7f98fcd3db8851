#pragma once
// What finishing a tutorial pays, by tutorial key (the asset's name).
#include "platform/core/AssetDatabase.h"

class TutorialRewardSO : public hf::Asset {
public:
    /// Paid once, when the tutorial's battle is won.
    float money = 0;
    int resource = 0;
};
