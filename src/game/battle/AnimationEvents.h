#pragma once
// Sits beside a creature model's Animator and relays the two moments of the attack clip, the
// animation events "OnAttack" (the hit frame) and "OnAttackEnd" (the last frame), to the creature.
#include <string_view>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

class AnimationEvents : public hf::Component, public hf::AnimationEventReceiver {
public:
    hf::Signal<> onAttack;
    hf::Signal<> onAttackEnd;

    void OnAttack() { onAttack.Emit(); }
    void OnAttackEnd() { onAttackEnd.Emit(); }

    void OnAnimationEvent(std::string_view function) override;
};
