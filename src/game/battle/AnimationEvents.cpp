/*
 * Turns the two known event names into signals; other names are ignored.
 */
#include "game/battle/AnimationEvents.h"

void AnimationEvents::OnAnimationEvent(std::string_view function) {
    if (function == "OnAttack") {
        OnAttack();
    } else if (function == "OnAttackEnd") {
        OnAttackEnd();
    }
}
