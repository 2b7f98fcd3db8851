#pragma once
// Returns its object to the object pool when the particle effect on it has stopped.
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"

class AutoPooler : public hf::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    hf::Ref<hf::ParticleSystem> particles_;
    int connection_ = 0;
};
