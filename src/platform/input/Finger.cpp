#include "platform/input/Finger.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace hf {

void Finger::Begin(Input& input, Gesture gesture, Vec2 at, double now) {
    if (busy()) Release();
    input_ = &input;
    gesture_ = gesture;
    from_ = to_ = at;
    start_ = now;
    input.PointerDown(at);
}

void Finger::Hold(Input& input, Vec2 at, double seconds, double now) {
    Begin(input, Gesture::Hold, at, now);
    seconds_ = seconds;
}

void Finger::Drag(Input& input, Vec2 from, Vec2 to, double seconds, double now) {
    Begin(input, Gesture::Drag, from, now);
    to_ = to;
    seconds_ = seconds;
}

void Finger::Press(Input& input, Vec2 at, double now) { Begin(input, Gesture::Press, at, now); }

void Finger::Release() {
    if (!busy()) return;
    gesture_ = Gesture::None;
    input_->PointerUp(to_);
}

void Finger::Step(double now) {
    const double elapsed = now - start_;
    switch (gesture_) {
        case Gesture::None:
        case Gesture::Press:
            return;
        case Gesture::Hold:
            // A hold of whole frames must not miss its frame to rounding of the clock.
            if (elapsed >= seconds_ - 1e-6) Release();
            return;
        case Gesture::Drag: {
            const float t = seconds_ > 0 ? std::min(1.0f, float(elapsed / seconds_)) : 1.0f;
            input_->PointerMove(from_ + (to_ - from_) * t);
            if (t >= 1.0f) Release();
            return;
        }
    }
}

}  // namespace hf
