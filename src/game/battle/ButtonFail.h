#pragma once
#include "platform/core/Component.h"

/// The defeat screen's button: replays the level through the level manager, when there is one.
class ButtonFail : public hf::Component {
public:
    void OnClick();
};
