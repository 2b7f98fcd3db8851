#include "platform/core/Routine.h"

#include "platform/core/ObjectHost.h"
#include "platform/core/Time.h"

namespace hf {

// Deadlines are taken from the engine's clock at the moment of the co_await, as a timed wait is
// measured from the moment it starts.
std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Scaled;
    until = ObjectHost::Current().time().time + double(w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::Unscaled;
    until = ObjectHost::Current().time().unscaledTime + double(w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    until = double(ObjectHost::Current().time().frameCount);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    condition = std::move(w.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine c) {
    wait = WaitKind::Child;
    child = std::exchange(c.h_, {});
    return {};
}

bool Routine::Ready(promise_type& p, double scaledTime, double unscaledTime, int64_t frame) {
    switch (p.wait) {
        case WaitKind::None: return true;
        case WaitKind::Scaled: return scaledTime >= p.until - 1e-6;
        case WaitKind::Unscaled: return unscaledTime >= p.until - 1e-6;
        case WaitKind::Frame: return double(frame) > p.until;
        case WaitKind::Until: return p.condition && p.condition();
        case WaitKind::Child: return false;
    }
    return true;
}

bool Routine::StepHandle(Handle h, double scaledTime, double unscaledTime, int64_t frame) {
    auto& p = h.promise();
    if (p.wait == WaitKind::Child) {
        // Run the child first; the parent resumes in the same frame once the child finishes.
        if (StepHandle(p.child, scaledTime, unscaledTime, frame)) return true;
        p.child.destroy();
        p.child = {};
        p.wait = WaitKind::None;
    }
    if (!Ready(p, scaledTime, unscaledTime, frame)) return true;
    p.wait = WaitKind::None;
    p.condition = nullptr;
    h.resume();
    if (h.done()) return false;
    // A freshly awaited child starts at once, as a nested call would.
    if (p.wait == WaitKind::Child && p.child && !p.child.done()) return StepHandle(h, scaledTime, unscaledTime, frame);
    return true;
}

bool Routine::Step(double scaledTime, double unscaledTime, int64_t frame) {
    if (Done()) return false;
    return StepHandle(h_, scaledTime, unscaledTime, frame);
}

}  // namespace hf
