#pragma once
// Leaves construction mode ("OnConstructionExit"): when pressed, and by itself whenever the
// resource runs out while it is enabled.
#include "platform/core/Component.h"

class ButtonConstructionExit : public hf::Component {
public:
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourceChanged(int resource);
};
