#include "platform/engine/TimedWork.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace hf {

void TimedWork::AddInvoke(Component& owner, std::function<void()> fn, float delay, float period) {
    invokes_.push_back({owner.handle(), std::move(fn), double(time_.time) + std::max(0.0f, delay), period,
                        ++invokeOrder_});
}

void TimedWork::CancelInvokes(const Component& owner) {
    for (auto& e : invokes_)
        if (e.owner == owner.handle()) e.cancelled = true;
}

bool TimedWork::HasInvokes(const Component& owner) const {
    for (auto& e : invokes_)
        if (e.owner == owner.handle() && !e.cancelled) return true;
    return false;
}

void TimedWork::RunInvokes() {
    if (invokes_.empty()) return;
    const double now = time_.time + 1e-6;
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].due <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due
                                                  : invokes_[a].order < invokes_[b].order;
    });
    for (size_t i : due) {
        // Index stays valid: new invokes are appended, nothing is erased until below.
        if (invokes_[i].cancelled) continue;
        if (!ObjectRegistry::Resolve(invokes_[i].owner)) {
            invokes_[i].cancelled = true;
            continue;
        }
        auto fn = invokes_[i].fn;  // the callback may add invokes and so move the vector
        if (invokes_[i].period > 0) {
            invokes_[i].due += invokes_[i].period;
        } else {
            invokes_[i].cancelled = true;
        }
        fn();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !ObjectRegistry::Resolve(e.owner); });
}

RoutineId TimedWork::AddRoutine(Component& owner, Routine routine) {
    uint32_t id = nextRoutineId_++;
    if (!routine.Step(time_.time, time_.unscaledTime, time_.frameCount)) return RoutineId{id};
    routines_.push_back({owner.handle(), id, std::move(routine)});
    return RoutineId{id};
}

void TimedWork::StopRoutine(const Component& owner, RoutineId id) {
    for (auto& r : routines_)
        if (r.owner == owner.handle() && r.id == id.value) r.stopped = true;
}

void TimedWork::StopRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r.owner == owner.handle()) r.stopped = true;
}

void TimedWork::RunRoutines() {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].stopped) continue;
        auto* owner = static_cast<Component*>(ObjectRegistry::Resolve(routines_[i].owner));
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            routines_[i].stopped = true;
            continue;
        }
        // Step through a moved-out routine: the body may start routines and grow the vector.
        Routine r = std::move(routines_[i].routine);
        bool more = r.Step(time_.time, time_.unscaledTime, time_.frameCount);
        routines_[i].routine = std::move(r);
        if (!more) routines_[i].stopped = true;
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return r.stopped; });
}

void TimedWork::Clear() {
    routines_.clear();
    invokes_.clear();
}

}  // namespace hf
