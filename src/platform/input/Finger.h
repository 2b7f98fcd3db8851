#pragma once
// One finger on the screen, played over time: a tap, a press held for a while or until let go, or a
// drag along a straight line. Whoever plays the game through the pointer (the built-in player,
// scripts, tests) moves this finger instead of feeding the pointer by hand.
#include "platform/core/Math.h"

namespace hf {

class Input;

/// One gesture at a time. A gesture presses when it starts; `Step` is called once per frame before
/// the engine ticks and moves or releases the finger by then. `now` is whatever clock the caller
/// paces by (game seconds, unscaled seconds, or a frame count), the same clock for a whole gesture.
/// Starting a gesture while one is under way first lifts the finger where it is.
class Finger {
public:
    /// Press now, release at the next step.
    void Tap(Input& input, Vec2 at, double now) { Hold(input, at, 0, now); }
    /// Press now, release at the first step at least `seconds` later.
    void Hold(Input& input, Vec2 at, double seconds, double now);
    /// Press at `from` now; each step moves along the line by the time passed, and the step that
    /// reaches `to` (after `seconds`; at once for 0) moves there and releases.
    void Drag(Input& input, Vec2 from, Vec2 to, double seconds, double now);
    /// Press now and keep pressing until Release.
    void Press(Input& input, Vec2 at, double now);
    void Release();

    void Step(double now);
    bool busy() const { return gesture_ != Gesture::None; }
    /// Pressed and waiting for Release.
    bool pressing() const { return gesture_ == Gesture::Press; }
    /// When the gesture under way began, on the caller's clock.
    double startedAt() const { return start_; }

private:
    enum class Gesture { None, Hold, Drag, Press };
    void Begin(Input& input, Gesture gesture, Vec2 at, double now);

    Input* input_ = nullptr;  // the engine's, alive while a gesture is under way
    Gesture gesture_ = Gesture::None;
    Vec2 from_{}, to_{};
    double seconds_ = 0;
    double start_ = 0;
};

}  // namespace hf
