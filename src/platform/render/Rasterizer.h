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

}  // namespace hf
