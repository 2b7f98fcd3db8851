#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace hf {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A sprite stretched over the element's rectangle. A Filled image shows only `fillAmount` of it
/// (progress bars, timers); the pointer hits the whole rectangle regardless.
class Image : public Graphic {
public:
    std::string sprite;  ///< sprite name for the renderer; empty draws a plain rectangle of `color`
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  ///< radial only

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace hf
