#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace hf {

enum class ScaleMode {
    ConstantPixelSize,    ///< scaleFactor as set
    ScaleWithScreenSize,  ///< from the screen against referenceResolution
};

/// Sits beside a root canvas and sets its pixels per canvas unit, so a layout made for the
/// reference screen fits others.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1125, 2436};  ///< pixels
    /// 0 follows the width, 1 the height, in between a blend on a logarithmic scale.
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1;  ///< ConstantPixelSize only

    /// Pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFactorFor(Vec2 screen) const;
    /// exp(lerp(log(w / refW), log(h / refH), match)); 1 when a size is not positive.
    static float ScaleWithScreenSize(Vec2 screen, Vec2 reference, float match);
};

}  // namespace hf
