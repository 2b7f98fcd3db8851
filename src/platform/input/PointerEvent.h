#pragma once
#include "platform/core/Math.h"

namespace hf {

/// One pointer event as receivers see it. Screen pixels, origin at the bottom-left corner, y up.
struct PointerEvent {
    Vec2 position;       ///< where the pointer is now
    Vec2 pressPosition;  ///< where the current (or last) press began
    Vec2 delta;          ///< movement since the previous event
    bool held = false;   ///< the button is down (false in the release event)
};

}  // namespace hf
