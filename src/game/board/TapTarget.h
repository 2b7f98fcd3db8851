#pragma once
// A world object that reacts to a tap (press and release on it, through its collider or a child's),
// such as a spawner slot or a locked slot's purchase view. TapInput delivers the taps.
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

class TapTarget : public hf::Component {
public:
    /// Wired by content to the object's command (buy an egg, buy the slot, ...).
    hf::Signal<> onTap;
};
