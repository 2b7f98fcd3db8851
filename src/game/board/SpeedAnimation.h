#pragma once
// The speed indicator's chevrons: while enabled, each grows from its initial scale to 1 in turn
// (0.2 s each), over and over; disabled, they all shrink to 0.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

class SpeedAnimation : public hf::Component {
public:
    static constexpr float kStepSeconds = 0.2f;

    /// The three chevrons, in playing order.
    std::vector<hf::Ref<hf::GameObject>> arrows;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    hf::Sequence sequence_;
};
