#pragma once
// The world's software render target: a colour buffer (0xAARRGGBB, rows top to bottom) and a depth
// buffer whose values grow towards the viewer (1 / depth for perspective, -depth for orthographic),
// so a cleared buffer (-infinity) is behind everything.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace hf {

/// 0xAARRGGBB from a colour (components clamped to 0..1).
uint32_t PackColor(Color c);

class FrameBuffer {
public:
    /// Values held past the last pixel, so four-wide loads at the end of a row stay inside.
    static constexpr size_t kPadding = 3;

    /// Reallocates only when the size grows beyond what was ever held.
    void Resize(int width, int height);
    void Clear(Color background);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Rows top to bottom, width() values each.
    uint32_t* colors() { return color_.data(); }
    const uint32_t* colors() const { return color_.data(); }
    float* depths() { return depth_.data(); }
    const float* depths() const { return depth_.data(); }
    uint32_t At(int x, int y) const { return color_[size_t(y) * size_t(width_) + size_t(x)]; }
    float DepthAt(int x, int y) const { return depth_[size_t(y) * size_t(width_) + size_t(x)]; }

    /// Averages `factor` x `factor` blocks into `out` (width / factor by height / factor), opaque.
    void Downsample(int factor, std::vector<uint32_t>& out) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> color_;
    std::vector<float> depth_;
};

}  // namespace hf
