#pragma once
#include "platform/core/Component.h"

/// The village's way to the level map: the curtain closes, then the map opens.
class ButtonMap : public hf::Component {
public:
    void OnClick();

private:
    bool clicked_ = false;  // a second tap while the curtain closes would open the map twice
};
