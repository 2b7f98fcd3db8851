#pragma once
// A pause switch: Set(true) freezes game time and every tween (when shouldPauseTime) and fires
// OnTrue; Set(false) lets them run again and fires OnFalse. Unscaled timers keep running.
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

class Switcher : public hf::Component {
public:
    bool shouldPauseTime = true;
    hf::Signal<> OnTrue;
    hf::Signal<> OnFalse;
    bool Value = false;

    void Set(bool value);
};
