#pragma once
#include "platform/core/Component.h"

/// The battle's start button: its press raises "OnGameStarted", which starts the enemy's egg timer.
class ButtonStart : public hf::Component {
public:
    void OnClick();
};
