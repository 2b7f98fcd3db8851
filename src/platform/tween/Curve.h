#pragma once
// An authored easing curve: keyframes (time, value), evaluated by linear or smooth interpolation.
// Used as a tween's ease (evaluated at progress 0..1, so author it over that range) and by
// components that drive a value by hand.
#include <cstdint>
#include <vector>

namespace hf {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class Curve {
public:
    enum class Interpolation : uint8_t {
        Linear,  // straight lines between keys
        Smooth,  // cubic Hermite; inner keys take the slope between their neighbours, end keys are flat
    };

    Curve() = default;
    /// Keys are sorted by time (keys at equal times keep their order: the curve jumps there).
    /// Keys whose time or value is not finite are dropped with a log line.
    explicit Curve(std::vector<Keyframe> keys, Interpolation interpolation = Interpolation::Smooth);

    /// Straight line from (0, 0) to (1, 1).
    static Curve Linear01();
    /// Flat-ended S curve from (0, 0) to (1, 1).
    static Curve EaseInOut01();

    /// The curve's value at `time`: the first key's value before it, the last key's after it;
    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    Interpolation interpolation() const { return interpolation_; }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
    Interpolation interpolation_ = Interpolation::Smooth;
};

}  // namespace hf
