#pragma once
// Penner's easing equations. Every curve maps progress t in [0, 1] (clamped) to eased progress,
// with Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1; Back and Elastic leave [0, 1] in between.
#include <cstdint>

namespace hf {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Default overshoot of the Back curves (about 10 % past the end value).
inline constexpr float kBackOvershoot = 1.70158f;

/// Eased progress with the default parameters (Back overshoot 1.70158; Elastic amplitude 1,
/// period 0.3, or 0.45 for InOutElastic).
float Evaluate(Ease ease, float t);

/// Eased progress with explicit parameters: `overshootOrAmplitude` is the Back overshoot or the
/// Elastic amplitude (values below 1 count as 1); `period` is the Elastic period in units of t
/// (0 or less picks the default). Other curves ignore both.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

}  // namespace hf
