/*
 * Holds the pixels that triangles are drawn into and shrinks them to the output image. Resize sets
 * the row stride and leaves old values in place, so Clear has to run before a new frame is drawn.
 * Downsample then reads the colours alone and leaves the buffers untouched.
 */
#include "platform/render/FrameBuffer.h"

#include <algorithm>
#include <limits>

namespace hf {

uint32_t PackColor(Color c) {
    // Adding 0.5 before truncating rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    auto byte = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

void FrameBuffer::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Past the last pixel, room for the rasteriser's four-wide reads.
    size_t n = size_t(width_) * size_t(height_) + kPadding;
    // The vectors never shrink, so their size may exceed the current image; pixel counts must come
    // from width_ and height_.
    if (color_.size() < n) {
        color_.resize(n);
        depth_.resize(n);
    }
}

void FrameBuffer::Clear(Color background) {
    size_t n = size_t(width_) * size_t(height_);
    std::fill_n(color_.begin(), n, PackColor({background.r, background.g, background.b, 1}));
    std::fill_n(depth_.begin(), n, -std::numeric_limits<float>::infinity());
}

void FrameBuffer::Downsample(int factor, std::vector<uint32_t>& out) const {
    factor = std::max(factor, 1);
    const int w = width_ / factor, h = height_ / factor;
    out.resize(size_t(w) * size_t(h));
    if (factor == 1) {
        std::copy_n(color_.begin(), out.size(), out.begin());
        return;
    }
    // Half the divisor rounds the average: at factor 2, a channel sum of 10 gives (10 + 2) / 4 =
    // 3. Columns and rows left over by the division are dropped.
    const uint32_t n = uint32_t(factor * factor), half = n / 2;
    for (int y = 0; y < h; ++y) {
        uint32_t* dst = &out[size_t(y) * size_t(w)];
        for (int x = 0; x < w; ++x) {
            uint32_t r = 0, g = 0, b = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const uint32_t* src = &color_[size_t(y * factor + sy) * size_t(width_) + size_t(x * factor)];
                for (int sx = 0; sx < factor; ++sx) {
                    uint32_t p = src[sx];
                    r += (p >> 16) & 0xff;
                    g += (p >> 8) & 0xff;
                    b += p & 0xff;
                }
            }
            dst[x] = 0xff000000u | ((r + half) / n) << 16 | ((g + half) / n) << 8 | ((b + half) / n);
        }
    }
}

}  // namespace hf
