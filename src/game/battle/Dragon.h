#pragma once
// The dragon that celebrates a destroyed enemy base: on "OnEnemyBaseDestroyed" (while enabled) it
// fires its animator's "OnEnemyBaseDestroyed" trigger.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

class Dragon : public hf::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnemyBaseDestroyed();
    hf::Ref<hf::Animator> animator_;
};
