#pragma once
// The tap target of a completed structure: a tap invokes onCollected.
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

class StructureCollector : public hf::Component {
public:
    hf::Signal<> onCollected;

    void OnClicked() { onCollected.Emit(); }
};
