#pragma once
// Where a page's safe area (the browser's env(safe-area-inset-*), in CSS pixels of the viewport)
// leaves the game's letterboxed canvas, as the insets --safe-area takes.
#include <array>

#include "platform/core/Math.h"

namespace app {

struct PageGeometry {
    float insetLeft = 0, insetTop = 0, insetRight = 0, insetBottom = 0;  ///< of the viewport
    float canvasLeft = 0, canvasTop = 0, canvasWidth = 0, canvasHeight = 0;  ///< in the viewport
    float viewportWidth = 0, viewportHeight = 0;
};

/// Left, top, right and bottom insets in whole pixels of `screen` (the phone the game lays out
/// for), rounded outwards so nothing lands under a notch. The part of an inset that falls in the
/// letterbox's bars costs the game nothing; a page whose insets leave less than half the canvas
/// either way (a broken report) is held to half, as the command line is.
std::array<int, 4> SafeInsetsOnCanvas(const PageGeometry& page, hf::Vec2 screen);

}  // namespace app
