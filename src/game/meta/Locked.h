#pragma once
// Something on the map that waits to be unlocked: Unlock() hides its object, then tells OnUnlock.
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

class Locked : public hf::Component {
public:
    hf::Signal<> OnUnlock;

    void Unlock();
};
