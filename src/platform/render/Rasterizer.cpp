#include "platform/render/Rasterizer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hf {
namespace {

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
            if (x < span.xEnd) {
                // The last one to three pixels in one masked step: most spans of small faces are
                // that short, and a branch per pixel mispredicts. The buffer is padded for the read.
                const __m128 inSpan = _mm_cmplt_ps(_mm_set_ps(3, 2, 1, 0), _mm_set1_ps(float(span.xEnd - x)));
                const __m128 dv = _mm_add_ps(start, _mm_mul_ps(slope, offset));
                const __m128 old = _mm_loadu_ps(dp + x);
                const __m128 nearer = _mm_and_ps(_mm_cmpgt_ps(dv, old), inSpan);
                _mm_storeu_ps(dp + x, _mm_or_ps(_mm_and_ps(nearer, dv), _mm_andnot_ps(nearer, old)));
                const __m128i mask = _mm_castps_si128(nearer);
                const __m128i oldColor = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cp + x));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(cp + x),
                                 _mm_or_si128(_mm_and_si128(mask, color), _mm_andnot_si128(mask, oldColor)));
                x = span.xEnd;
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
