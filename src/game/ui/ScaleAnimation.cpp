/*
 * Plays the pulse as a routine that writes the local scale frame by frame. Start and OnEnable
 * merely ask for a pulse through StartScaleAnim. onAnim admits one at a time: the routine sets it,
 * and its end or OnDisable clears it.
 */
#include "game/ui/ScaleAnimation.h"

#include "platform/engine/Engine.h"

void ScaleAnimation::Start() {
    if (onAwake) StartScaleAnim();
    // After the pulse above: with both flags, the recorded scale is the one the pulse just set.
    if (shouldSaveStartScale) startScale_ = transform().localScale();
}

void ScaleAnimation::OnEnable() {
    if (onEnable) StartScaleAnim();
}

void ScaleAnimation::OnDisable() {
    StopRoutine(routine_);
    routine_ = {};
    // A stopped routine never reaches its own reset, and with the flag left set later pulses would
    // be refused.
    onAnim = false;
    transform().SetLocalScale(RestScale());
}

void ScaleAnimation::StartScaleAnim() {
    if (onAnim) return;
    // The scale is read before ScaleAnim applies the rest scale, so initScale can differ from it.
    routine_ = StartRoutine(ScaleAnim(AnimDelay, AnimTime, transform().localScale(), AnimCurve));
}

hf::Routine ScaleAnimation::ScaleAnim(float delay, float time, hf::Vec3 initScale, hf::Curve curve) {
    onAnim = true;
    hf::Transform& t = transform();
    t.SetLocalScale(RestScale());
    co_await hf::WaitForSeconds{delay};
    const hf::Vec3 target = t.localScale() + scaleValue;
    if (time > 0) {
        for (float elapsed = 0; elapsed < time;) {
            elapsed += this->time().deltaTime;
            t.SetLocalScale(initScale + (target - initScale) * curve.Evaluate(elapsed / time));
            co_await hf::NextFrame{};
        }
        for (float elapsed = 0; elapsed < time;) {
            elapsed += this->time().deltaTime;
            t.SetLocalScale(target + (initScale - target) * curve.Evaluate(elapsed / time));
            co_await hf::NextFrame{};
        }
    }
    // Cleared before asking again, since StartScaleAnim returns at once while it is set.
    onAnim = false;
    if (looping) StartScaleAnim();
}
