/*
 * Stamps moves, presses and releases with the frame that reports them.
 */
#include "platform/input/Pointer.h"

namespace hf {

void Pointer::MoveTo(Vec2 p) {
    // Only a frame's first move saves the start, so delta spans them all.
    if (moveFrame_ != Reporting()) {
        frameStart_ = position_;
        moveFrame_ = Reporting();
    }
    position_ = p;
}

void Pointer::Press(Vec2 p) {
    MoveTo(p);
    pressPosition_ = p;
    downFrame_ = Reporting();
    held_ = true;
}

void Pointer::Release(Vec2 p) {
    MoveTo(p);
    upFrame_ = Reporting();
    held_ = false;
}

}  // namespace hf
