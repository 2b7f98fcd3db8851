#pragma once
// The prizes of the daily-spin wheel, in wheel order.
#include <string>
#include <vector>

#include "game/meta/SpinSegment.h"
#include "platform/core/AssetDatabase.h"

class SpinWheelSO : public hf::Asset {
public:
    struct Prize {
        int value = 0;
        SpinSegmentType type = SpinSegmentType::Money;
        std::string sprite;
    };
    std::vector<Prize> prizes;
};
