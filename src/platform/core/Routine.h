#pragma once
// Routines: step-by-step timed work written as C++20 coroutines, run by the engine once per frame
// after Update and invokes. A routine belongs to a component; it stops when that component is
// destroyed or its object is deactivated.
//
//   hf::Routine Blink(Light* l) {
//       for (;;) { l->Toggle(); co_await hf::WaitForSeconds{0.5f}; }
//   }
//   component->StartRoutine(Blink(light));
#include <coroutine>
#include <exception>
#include <cstdint>
#include <functional>
#include <utility>

namespace hf {

struct WaitForSeconds { float seconds; };          ///< scaled game time
struct WaitForSecondsRealtime { float seconds; };  ///< unscaled time
struct NextFrame {};
struct WaitUntil { std::function<bool()> condition; };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : uint8_t { None, Scaled, Unscaled, Frame, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;             // deadline for Scaled / Unscaled, frame number for Frame
        std::function<bool()> condition;
        Handle child;                 // a nested routine being awaited, owned here

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        ~promise_type() {
            if (child) child.destroy();
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !h_ || h_.done(); }
    /// Resumes the routine if its wait is over. Returns true while it has more to do.
    bool Step(double scaledTime, double unscaledTime, int64_t frame);

private:
    explicit Routine(Handle h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    static bool Ready(promise_type& p, double scaledTime, double unscaledTime, int64_t frame);
    static bool StepHandle(Handle h, double scaledTime, double unscaledTime, int64_t frame);

    Handle h_;
};

}  // namespace hf
