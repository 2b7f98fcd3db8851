#pragma once
// Spins the object about `axis` (local space) at `speed` degrees per second, every physics step.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Rotator : public hf::Component {
public:
    hf::Vec3 axis{0, 1, 0};
    float speed = 90;  ///< degrees per second of scaled time

    void FixedUpdate() override;
};
