#pragma once
// Flat-coloured triangles into a FrameBuffer with a depth test. Coordinates are the buffer's pixels
// (x right, y down); a pixel is covered when its centre lies inside the triangle, so triangles that
// share an edge leave neither gaps nor double coverage along it. Either winding is accepted.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/render/FrameBuffer.h"

namespace hf {

struct RasterVertex {
    float x = 0, y = 0;
    float depth = 0;  ///< larger is nearer (see FrameBuffer)
};

enum class RasterBlend {
    Opaque,  ///< writes colour and depth where nearer
    Alpha,   ///< blends by the colour's alpha where nearer; leaves depth alone (shadows, particles)
};

/// `argb` as PackColor makes it; its alpha is used only by RasterBlend::Alpha.
void FillTriangle(FrameBuffer& target, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                  uint32_t argb, RasterBlend blend = RasterBlend::Opaque);

/// Which pixels of a `width` x `height` target a triangle covers and at what depth, as FillTriangle
/// decides them, bit for bit: a pixel can be asked about without drawing anything. Defined here so
/// the rasteriser's inner loops inline it.
class TriangleCoverage {
public:
    TriangleCoverage(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, int width, int height);

    struct Span {
        int xBegin = 0, xEnd = 0;  ///< covered pixels [xBegin, xEnd) of the row
        float depth = 0;           ///< at xBegin
    };
    /// Rows [yBegin, yEnd) may hold covered pixels; none when yBegin >= yEnd.
    int yBegin() const { return yBegin_; }
    int yEnd() const { return yEnd_; }
    Span Row(int y) const;
    float DepthAlong(const Span& span, int x) const { return span.depth + dzdx_ * float(x - span.xBegin); }
    float dzdx() const { return dzdx_; }
    /// The depth FillTriangle compares and writes at pixel (x, y); -infinity where it does not
    /// cover that pixel.
    float DepthAt(int x, int y) const;

private:
    /// ceil for the pixel-centre rule, without a library call (values stay far inside int range).
    static int Ceil(float v) {
        const int i = int(v);
        return i + (float(i) < v);
    }

    RasterVertex a_, v0_, v1_;  // v0_, v1_: the top and middle corners
    float dzdx_ = 0, dzdy_ = 0;
    float longSlope_ = 0, topSlope_ = 0, bottomSlope_ = 0;
    int width_ = 0, yBegin_ = 0, yEnd_ = 0;
};

inline TriangleCoverage::TriangleCoverage(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                                          int width, int height)
    : a_(a), width_(width) {
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) > 1e-6f)) return;  // also rejects NaN
    dzdx_ = ((b.depth - a.depth) * (c.y - a.y) - (c.depth - a.depth) * (b.y - a.y)) / area;
    dzdy_ = ((c.depth - a.depth) * (b.x - a.x) - (b.depth - a.depth) * (c.x - a.x)) / area;

    const RasterVertex* v0 = &a;
    const RasterVertex* v1 = &b;
    const RasterVertex* v2 = &c;
    if (v1->y < v0->y) std::swap(v0, v1);
    if (v2->y < v1->y) std::swap(v1, v2);
    if (v1->y < v0->y) std::swap(v0, v1);

    if (!(v0->y < float(height) && v2->y > 0)) return;  // also rejects NaN
    yBegin_ = std::max(0, Ceil(std::max(v0->y, -1.0f) - 0.5f));
    yEnd_ = std::min(height, Ceil(std::min(v2->y, float(height) + 1) - 0.5f));
    v0_ = *v0;
    v1_ = *v1;
    longSlope_ = (v2->x - v0->x) / (v2->y - v0->y);
    topSlope_ = v1->y > v0->y ? (v1->x - v0->x) / (v1->y - v0->y) : 0;
    bottomSlope_ = v2->y > v1->y ? (v2->x - v1->x) / (v2->y - v1->y) : 0;
}

inline TriangleCoverage::Span TriangleCoverage::Row(int y) const {
    const float yc = float(y) + 0.5f;
    float xl = v0_.x + (yc - v0_.y) * longSlope_;
    float xs = yc < v1_.y ? v0_.x + (yc - v0_.y) * topSlope_ : v1_.x + (yc - v1_.y) * bottomSlope_;
    if (xs < xl) std::swap(xs, xl);
    Span s;
    s.xBegin = std::max(0, Ceil(std::max(xl, -1.0f) - 0.5f));
    s.xEnd = std::min(width_, Ceil(std::min(xs, float(width_) + 1) - 0.5f));
    s.depth = a_.depth + dzdx_ * (float(s.xBegin) + 0.5f - a_.x) + dzdy_ * (yc - a_.y);
    return s;
}

inline float TriangleCoverage::DepthAt(int x, int y) const {
    constexpr float kNone = -std::numeric_limits<float>::infinity();
    if (y < yBegin_ || y >= yEnd_) return kNone;
    const Span s = Row(y);
    return x >= s.xBegin && x < s.xEnd ? DepthAlong(s, x) : kNone;
}

}  // namespace hf
