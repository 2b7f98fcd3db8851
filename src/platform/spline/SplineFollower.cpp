/*
 * Advances a fraction along a spline each Update and places the object there through Apply.
 * Dividing by the spline's world length turns speed into a fraction step. Two flags make each
 * arrival at an end raise its signal once; Rearm clears them when the fraction leaves that end, so
 * it runs after each change of percent_.
 */
#include "platform/spline/SplineFollower.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace hf {

// Two reversals cancel: a negative speed with Backward travels towards 1.
int SplineFollower::TravelSign() const {
    float v = speed * speedMultiplier * (direction == SplineDirection::Forward ? 1.0f : -1.0f);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// A jump to 1 leaves endNotified_ as it was; if it is clear, the next Update travelling forwards
// raises the event.
void SplineFollower::SetPercent(double fraction) {
    percent_ = std::clamp(fraction, 0.0, 1.0);
    Rearm();
    if (Spline* s = spline.get()) Apply(*s);
}

Vec3 SplineFollower::CurrentPosition() const {
    Spline* s = spline.get();
    return s ? s->Evaluate(percent_) : transform().position();
}

Vec3 SplineFollower::CurrentForward() const {
    Spline* s = spline.get();
    return s ? s->EvaluateForward(percent_) : transform().forward();
}

void SplineFollower::Start() {
    percent_ = std::clamp(startFraction, 0.0, 1.0);
    Rearm();
    if (Spline* s = spline.get(); s && follow) Apply(*s);
}

void SplineFollower::Update() {
    Spline* s = spline.get();
    if (!follow || !s) return;
    const int sign = TravelSign();
    const float length = s->Length();
    if (length > 0) {
        // Speed 2 over 0.5 s on a path of length 10 moves the fraction by 0.1. A path without
        // length skips the division but is still applied and checked for its ends.
        double step = double(speed) * speedMultiplier * time().deltaTime / length;
        if (direction == SplineDirection::Backward) step = -step;
        percent_ = std::clamp(percent_ + step, 0.0, 1.0);
    }
    Rearm();
    Apply(*s);
    // The handlers may change anything, this follower included: each end is checked on fresh state.
    if (sign > 0 && percent_ >= 1.0 && !endNotified_) {
        // Set before Emit, so a handler that calls SetPercent(0) to loop has its re-arming kept.
        endNotified_ = true;
        onEndReached.Emit();
    } else if (sign < 0 && percent_ <= 0.0 && !beginNotified_) {
        beginNotified_ = true;
        onBeginReached.Emit();
    }
}

void SplineFollower::Rearm() {
    if (percent_ < 1.0) endNotified_ = false;
    if (percent_ > 0.0) beginNotified_ = false;
}

void SplineFollower::Apply(Spline& s) {
    transform().SetPosition(s.Evaluate(percent_));
    if (!faceDirection) return;
    Vec3 f = s.EvaluateForward(percent_);
    // At a standstill there is no travel sign, so direction alone decides the facing.
    if (TravelSign() < 0 || (TravelSign() == 0 && direction == SplineDirection::Backward)) f = -f;
    if (f.SqrLength() > 1e-12f) transform().SetRotation(Quat::LookRotation(f));
}

}  // namespace hf
