/*
 * Chains legs without end: StartLeg picks a target and starts Leg, which moves there and calls
 * StartLeg again. The choice depends on the current position, so no direction flag is kept.
 * OnDisable breaks the chain and OnEnable begins a new one.
 */
#include "game/ui/UpDownAnimation.h"

#include <algorithm>

#include "platform/engine/Engine.h"

void UpDownAnimation::Awake() {
    startPos_ = transform().localPosition();
    delay_ = engine().random().Range(0.0f, 0.3f);
}

void UpDownAnimation::OnEnable() { StartLeg(); }

void UpDownAnimation::OnDisable() { StopAllRoutines(); }

void UpDownAnimation::StartLeg() {
    hf::Vec3 here = transform().localPosition();
    hf::Vec3 offset{};
    switch (axes) {
        case Axes::x: offset.x = valuePositionY; break;
        case Axes::y: offset.y = valuePositionY; break;
        case Axes::z: offset.z = valuePositionY; break;
    }
    _toThis = here + offset;
    // At the start position the leg goes out; from anywhere else it goes home.
    hf::Vec3 target = (here - startPos_).SqrLength() < 1e-10f ? _toThis : startPos_;
    StartRoutine(Leg(target, delay_, timeAnimation, curve));
}

hf::Routine UpDownAnimation::Leg(hf::Vec3 target, float delay, float time, hf::Curve legCurve) {
    co_await hf::WaitForSeconds{delay};
    hf::Transform& t = transform();
    const hf::Vec3 origin = t.localPosition();
    for (float elapsed = 0; elapsed < time;) {
        elapsed += this->time().deltaTime;
        t.SetLocalPosition(origin + (target - origin) * std::clamp(legCurve.Evaluate(elapsed / time), 0.0f, 1.0f));
        co_await hf::NextFrame{};
    }
    // With 1, the leg out leaves -1 and the leg home leaves 1 again, so an unbroken bob stays on
    // one side.
    valuePositionY = -valuePositionY;
    StartLeg();
    // Cleared after StartLeg has passed it on, which is why the second leg still waits.
    delay_ = 0;
}
