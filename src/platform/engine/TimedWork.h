#pragma once
// Work a component schedules for later: invokes in scaled time (they survive disabling and end with
// the component) and routines (they end with the object's activity). Both run after Update.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace hf {

class TimedWork {
public:
    explicit TimedWork(const Time& time) : time_(time) {}

    void AddInvoke(Component& owner, std::function<void()> fn, float delay, float period);
    void CancelInvokes(const Component& owner);
    bool HasInvokes(const Component& owner) const;
    /// Runs the due invokes in due-time order, ties in the order they were made.
    void RunInvokes();

    /// Runs the routine up to its first wait at once, as a call would, and keeps it if it waits.
    RoutineId AddRoutine(Component& owner, Routine routine);
    void StopRoutine(const Component& owner, RoutineId id);
    void StopRoutines(const Component& owner);
    void RunRoutines();

    void Clear();

private:
    struct InvokeEntry {
        ObjectHandle owner;
        std::function<void()> fn;
        double due;
        float period;  // <= 0: once
        uint64_t order;
        bool cancelled = false;
    };
    struct RoutineEntry {
        ObjectHandle owner;
        uint32_t id;
        Routine routine;
        bool stopped = false;
    };

    const Time& time_;
    std::vector<InvokeEntry> invokes_;
    uint64_t invokeOrder_ = 0;
    std::vector<RoutineEntry> routines_;
    uint32_t nextRoutineId_ = 1;
};

}  // namespace hf
