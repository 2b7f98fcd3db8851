/*
 * Works out pixels per canvas unit, with 1 as the fallback for sizes or factors that are not
 * positive.
 */
#include "platform/ui/CanvasScaler.h"

namespace hf {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    return ScaleWithScreenSize(screen, referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::ScaleWithScreenSize(Vec2 screen, Vec2 reference, float match) {
    if (!(screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0)) return 1;
    // Blending logarithms lets opposite ratios cancel: twice the reference width and half its
    // height at match 0.5 give 1, where a plain average gives 1.25.
    float logW = std::log(screen.x / reference.x), logH = std::log(screen.y / reference.y);
    return std::exp(Lerp(logW, logH, Clamp01(match)));
}

}  // namespace hf
