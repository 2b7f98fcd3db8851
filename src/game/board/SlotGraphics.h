#pragma once
// The labels of a slot (a price, a hint): shown while the slot is empty, hidden while occupied.
// Sits beside the Slot it follows.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Slot;

class SlotGraphics : public hf::Component {
public:
    std::vector<hf::Ref<hf::GameObject>> texts;

    void Start() override;
    void OnDestroy() override;
    /// Shows or hides every entry of `texts` for the slot's current occupant.
    void Apply();

private:
    hf::Ref<Slot> slot_;
    int connection_ = 0;
};
