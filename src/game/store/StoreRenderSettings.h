#pragma once
#include "platform/core/AssetDatabase.h"
#include "platform/core/Math.h"

namespace ZarnokGame::StoreSystem {

/// How store pages draw their sub-page dots.
class StoreRenderSettings : public hf::Asset {
public:
    int maxItemsPerPage = 9;  ///< a layout hint
    hf::Color dotColor = hf::Color::White();
    hf::Color dotSelectedColor{0, 1, 0, 1};
    hf::Color arrowColor = hf::Color::White();
};

}  // namespace ZarnokGame::StoreSystem
