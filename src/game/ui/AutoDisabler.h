#pragma once
// Deactivates its own object `delay` seconds (unscaled) after every enabling. Timers of earlier
// enablings keep running.
#include "platform/core/Component.h"

class AutoDisabler : public hf::Component {
public:
    float delay = 1;  ///< seconds, unscaled

    void OnEnable() override;
};
