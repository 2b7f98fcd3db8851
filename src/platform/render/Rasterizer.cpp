#include "platform/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hf {
namespace {

/// ceil for the pixel-centre rule, without a library call (values stay far inside int range).
inline int Ceil(float v) {
    int i = int(v);
    return i + (float(i) < v);
}

inline uint32_t BlendPixel(uint32_t dst, uint32_t src, uint32_t alpha) {
    const uint32_t inv = 255 - alpha;
    uint32_t rb = ((src & 0xff00ff) * alpha + (dst & 0xff00ff) * inv + 0x800080) >> 8 & 0xff00ff;
    uint32_t g = ((src & 0x00ff00) * alpha + (dst & 0x00ff00) * inv + 0x008000) >> 8 & 0x00ff00;
    return 0xff000000u | rb | g;
}

}  // namespace

TriangleCoverage::TriangleCoverage(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, int width,
                                   int height)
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

TriangleCoverage::Span TriangleCoverage::Row(int y) const {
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

float TriangleCoverage::DepthAt(int x, int y) const {
    constexpr float kNone = -std::numeric_limits<float>::infinity();
    if (y < yBegin_ || y >= yEnd_) return kNone;
    const Span s = Row(y);
    return x >= s.xBegin && x < s.xEnd ? DepthAlong(s, x) : kNone;
}

void FillTriangle(FrameBuffer& target, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                  uint32_t argb, RasterBlend blend) {
    const uint32_t alpha = argb >> 24;
    if (blend == RasterBlend::Alpha && alpha == 0) return;
    const TriangleCoverage tri(a, b, c, target.width(), target.height());
    uint32_t* colors = target.colors();
    float* depths = target.depths();
    const float dzdx = tri.dzdx();

    for (int y = tri.yBegin(); y < tri.yEnd(); ++y) {
        const TriangleCoverage::Span span = tri.Row(y);
        if (span.xBegin >= span.xEnd) continue;
        const size_t row = size_t(y) * size_t(target.width());
        uint32_t* cp = colors + row;
        float* dp = depths + row;
        int x = span.xBegin;
        // Each pixel's depth is the span's start plus one multiply and one add, in every loop
        // below and in DepthAt, so a pixel asked about alone gets the value drawn.
        if (blend == RasterBlend::Opaque) {
#if defined(__SSE2__)
            // Four pixels at a time, without branches: spans of big faces are long.
            const __m128 start = _mm_set1_ps(span.depth), slope = _mm_set1_ps(dzdx), four = _mm_set1_ps(4);
            __m128 offset = _mm_set_ps(3, 2, 1, 0);
            const __m128i color = _mm_set1_epi32(int32_t(argb));
            for (; x + 4 <= span.xEnd; x += 4) {
                const __m128 dv = _mm_add_ps(start, _mm_mul_ps(slope, offset));
                const __m128 old = _mm_loadu_ps(dp + x);
                const __m128 nearer = _mm_cmpgt_ps(dv, old);
                _mm_storeu_ps(dp + x, _mm_or_ps(_mm_and_ps(nearer, dv), _mm_andnot_ps(nearer, old)));
                const __m128i mask = _mm_castps_si128(nearer);
                const __m128i oldColor = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cp + x));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(cp + x),
                                 _mm_or_si128(_mm_and_si128(mask, color), _mm_andnot_si128(mask, oldColor)));
                offset = _mm_add_ps(offset, four);
            }
#endif
            for (; x < span.xEnd; ++x) {
                const float d = tri.DepthAlong(span, x);
                if (d > dp[x]) {
                    dp[x] = d;
                    cp[x] = argb;
                }
            }
        } else {
            for (; x < span.xEnd; ++x)
                if (tri.DepthAlong(span, x) > dp[x]) cp[x] = BlendPixel(cp[x], argb, alpha);
        }
    }
}

}  // namespace hf
