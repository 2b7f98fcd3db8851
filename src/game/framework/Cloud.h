#pragma once
// One cloud of the loading curtain. It moves its own RectTransform's anchored position between
// the closed and the open place; CanvasLoading moves all clouds together.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

class Cloud : public hf::Component {
public:
    /// Anchored positions (canvas units) covering and uncovering the screen.
    hf::Vec2 closePos;
    hf::Vec2 openPos;
    /// Seconds a move takes (unscaled, so a paused game still parts its curtain).
    float delay = 0.5f;

    /// Moves to `to` over `delay` with `ease`, replacing a move in progress.
    void MoveTo(hf::Vec2 to, hf::Ease ease);
    void StopMove();

private:
    hf::Tween move_;
};
