#pragma once
// A row of buttons spread evenly about its middle, whichever of them are shown: one that goes
// away (the village's BUILD, once every village stands) leaves no gap. The items keep their
// height in the row; their pivots are taken to be their centres.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class ButtonRow : public hf::Component {
public:
    std::vector<hf::Ref<hf::RectTransform>> items;  ///< left to right
    float pitch = 365;  ///< canvas units between neighbouring centres

    void LateUpdate() override;

private:
    uint64_t laidOut_ = ~uint64_t(0);  // which items were shown when the row was last laid out
};
