/*
 * Fills one flat triangle at a time: it solves the depth plane from the vertices as given, sorts
 * them by y, then walks the rows between top and bottom and fills each from its left to its right
 * edge. A pixel passes when its depth is larger than the stored one. Blended triangles only read
 * depth, so they are hidden only by opaque geometry drawn before them.
 */
#include "platform/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hf {
namespace {

/// ceil for the pixel-centre rule, without a library call (values stay far inside int range).
inline int Ceil(float v) {
    // The cast truncates towards zero, which is already the ceiling for negatives: 2.3 gives 2,
    // then 3, while -0.7 gives 0 and stays there.
    int i = int(v);
    return i + (float(i) < v);
}

// Red and blue are blended in one word. A channel's sum reaches at most 255 * 255 + 128 = 65153,
// so it cannot carry into its neighbour. The result is opaque whatever `dst` held.
inline uint32_t BlendPixel(uint32_t dst, uint32_t src, uint32_t alpha) {
    const uint32_t inv = 255 - alpha;
    uint32_t rb = ((src & 0xff00ff) * alpha + (dst & 0xff00ff) * inv + 0x800080) >> 8 & 0xff00ff;
    uint32_t g = ((src & 0x00ff00) * alpha + (dst & 0x00ff00) * inv + 0x008000) >> 8 & 0x00ff00;
    return 0xff000000u | rb | g;
}

}  // namespace

void FillTriangle(FrameBuffer& target, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                  uint32_t argb, RasterBlend blend) {
    // Twice the signed area. Both gradients change sign with it, so the winding cancels out.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) > 1e-6f)) return;  // also rejects NaN
    const float dzdx = ((b.depth - a.depth) * (c.y - a.y) - (c.depth - a.depth) * (b.y - a.y)) / area;
    const float dzdy = ((c.depth - a.depth) * (b.x - a.x) - (b.depth - a.depth) * (c.x - a.x)) / area;

    const RasterVertex* v0 = &a;
    const RasterVertex* v1 = &b;
    const RasterVertex* v2 = &c;
    // Three compare-and-swaps leave v0 topmost and v2 lowest. The depth plane stays anchored at
    // `a`.
    if (v1->y < v0->y) std::swap(v0, v1);
    if (v2->y < v1->y) std::swap(v1, v2);
    if (v1->y < v0->y) std::swap(v0, v1);

    const int w = target.width(), h = target.height();
    if (!(v0->y < float(h) && v2->y > 0)) return;  // also rejects NaN
    // Rows whose centres lie in [top, bottom): y from 1.2 to 3.5 gives rows 1 and 2, and row 3,
    // centred on 3.5, belongs to the triangle below. Clamping before the cast keeps far-off
    // vertices within int range.
    const int yBegin = std::max(0, Ceil(std::max(v0->y, -1.0f) - 0.5f));
    const int yEnd = std::min(h, Ceil(std::min(v2->y, float(h) + 1) - 0.5f));
    if (yBegin >= yEnd) return;
    const float longSlope = (v2->x - v0->x) / (v2->y - v0->y);
    const float topSlope = v1->y > v0->y ? (v1->x - v0->x) / (v1->y - v0->y) : 0;
    const float bottomSlope = v2->y > v1->y ? (v2->x - v1->x) / (v2->y - v1->y) : 0;

    uint32_t* colors = target.colors();
    float* depths = target.depths();
    const uint32_t alpha = argb >> 24;
    if (blend == RasterBlend::Alpha && alpha == 0) return;

    for (int y = yBegin; y < yEnd; ++y) {
        const float yc = float(y) + 0.5f;
        float xl = v0->x + (yc - v0->y) * longSlope;
        float xs = yc < v1->y ? v0->x + (yc - v0->y) * topSlope : v1->x + (yc - v1->y) * bottomSlope;
        // The middle vertex may lie on either side of the long edge.
        if (xs < xl) std::swap(xs, xl);
        const int xBegin = std::max(0, Ceil(std::max(xl, -1.0f) - 0.5f));
        const int xEnd = std::min(w, Ceil(std::min(xs, float(w) + 1) - 0.5f));
        if (xBegin >= xEnd) continue;
        float d = a.depth + dzdx * (float(xBegin) + 0.5f - a.x) + dzdy * (yc - a.y);
        const size_t row = size_t(y) * size_t(w);
        uint32_t* cp = colors + row;
        float* dp = depths + row;
        int x = xBegin;
        if (blend == RasterBlend::Opaque) {
#if defined(__SSE2__)
            // Four pixels at a time, without branches: spans of big faces are long.
            const __m128 step = _mm_set1_ps(4 * dzdx);
            // Lanes hold the depths of x to x + 3; _mm_set_ps takes the highest lane first.
            __m128 dv = _mm_add_ps(_mm_set1_ps(d), _mm_mul_ps(_mm_set1_ps(dzdx), _mm_set_ps(3, 2, 1, 0)));
            const __m128i color = _mm_set1_epi32(int32_t(argb));
            for (; x + 4 <= xEnd; x += 4) {
                const __m128 old = _mm_loadu_ps(dp + x);
                const __m128 nearer = _mm_cmpgt_ps(dv, old);
                _mm_storeu_ps(dp + x, _mm_or_ps(_mm_and_ps(nearer, dv), _mm_andnot_ps(nearer, old)));
                const __m128i mask = _mm_castps_si128(nearer);
                const __m128i oldColor = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cp + x));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(cp + x),
                                 _mm_or_si128(_mm_and_si128(mask, color), _mm_andnot_si128(mask, oldColor)));
                dv = _mm_add_ps(dv, step);
            }
            // Brings the scalar depth up to the first of the at most three pixels left over.
            d += dzdx * float(x - xBegin);
#endif
            for (; x < xEnd; ++x, d += dzdx)
                if (d > dp[x]) {
                    dp[x] = d;
                    cp[x] = argb;
                }
        } else {
            for (; x < xEnd; ++x, d += dzdx)
                if (d > dp[x]) cp[x] = BlendPixel(cp[x], argb, alpha);
        }
    }
}

}  // namespace hf
