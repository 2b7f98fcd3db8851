#pragma once
// The one pointer: the mouse on desktop, a single touch on a phone.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace hf {

/// Pointer state as game code reads it (engine.input().pointer()). Positions in screen pixels,
/// bottom-left origin, y up. Per-frame queries follow the engine's frames: an event fed between two
/// frames, or during one, is reported by the next frame and until that frame's end (frameCount
/// identifies the frame). A press and a release fed before the same frame both report there.
class Pointer {
public:
    explicit Pointer(const Time& time) : time_(&time) {}

    Vec2 position() const { return position_; }
    /// Where the current or last press began.
    Vec2 pressPosition() const { return pressPosition_; }
    /// Movement reported by this frame.
    Vec2 delta() const { return Current(moveFrame_) ? position_ - frameStart_ : Vec2{}; }
    bool GetButtonDown() const { return Current(downFrame_); }
    bool GetButtonUp() const { return Current(upFrame_); }
    /// The button is down now.
    bool GetButtonHeld() const { return held_; }

private:
    friend class Input;
    int64_t Reporting() const { return time_->frameCount + 1; }
    bool Current(int64_t stamp) const { return stamp > 0 && stamp == time_->frameCount; }
    void MoveTo(Vec2 p);
    void Press(Vec2 p);
    void Release(Vec2 p);

    const Time* time_;
    Vec2 position_;
    Vec2 pressPosition_;
    Vec2 frameStart_;  // position before the first move reported by moveFrame_
    int64_t moveFrame_ = 0;
    int64_t downFrame_ = 0;
    int64_t upFrame_ = 0;
    bool held_ = false;
};

}  // namespace hf
