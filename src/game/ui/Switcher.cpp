/*
 * Stores the value, then sets the time scales, then emits, so listeners already find the new
 * state.
 */
#include "game/ui/Switcher.h"

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

void Switcher::Set(bool value) {
    Value = value;
    if (shouldPauseTime) {
        float scale = value ? 0.0f : 1.0f;
        engine().time().timeScale = scale;
        engine().tweens().SetTimeScale(scale);
    }
    if (value)
        OnTrue.Emit();
    else
        OnFalse.Emit();
}
