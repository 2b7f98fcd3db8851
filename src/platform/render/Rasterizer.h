#pragma once
// Flat-coloured triangles into a FrameBuffer with a depth test. Coordinates are the buffer's pixels
// (x right, y down); a pixel is covered when its centre lies inside the triangle, so triangles that
// share an edge leave neither gaps nor double coverage along it. Either winding is accepted.
#include <cstdint>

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
/// decides them, bit for bit: a pixel can be asked about without drawing anything.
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
    RasterVertex a_, v0_, v1_;  // v0_, v1_: the top and middle corners
    float dzdx_ = 0, dzdy_ = 0;
    float longSlope_ = 0, topSlope_ = 0, bottomSlope_ = 0;
    int width_ = 0, yBegin_ = 0, yEnd_ = 0;
};

}  // namespace hf
