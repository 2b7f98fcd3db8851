#pragma once
// A lantern swinging for ever between `min` and `max` degrees about z, 2.5 s each way, eased.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

class Lantern : public hf::Component {
public:
    static constexpr float kSwingTime = 2.5f;

    hf::Ref<hf::GameObject> lantern;
    float min = -12;  ///< degrees
    float max = 12;

    void Start() override;
    void OnDestroy() override;

private:
    hf::Sequence sequence_;
};
