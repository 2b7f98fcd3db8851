/*
 * Converts the page's safe-area insets into insets on the canvas: it measures how far each reaches
 * into the canvas, scales that to screen pixels, caps opposite pairs and rounds up.
 */
#include "app/SafeInsets.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

/// Two opposite insets held to half of `span` together, in proportion.
void Cap(float& a, float& b, float span) {
    // Insets of 300 and 900 on a span of 1000 become 125 and 375.
    const float limit = span / 2;
    if (a + b <= limit) return;
    const float scale = limit / (a + b);
    a *= scale;
    b *= scale;
}

// The small allowance absorbs float error: 44.0004 stays 44, while 44.2 becomes 45.
int Outwards(float v) { return int(std::ceil(std::max(0.0f, v) - 1e-3f)); }

}  // namespace

std::array<int, 4> SafeInsetsOnCanvas(const PageGeometry& p, hf::Vec2 screen) {
    // Written as a negation so that NaN sizes also return here.
    if (!(p.canvasWidth > 0) || !(p.canvasHeight > 0)) return {0, 0, 0, 0};
    const float right = p.canvasLeft + p.canvasWidth, bottom = p.canvasTop + p.canvasHeight;
    auto part = [](float v, float span) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, span); };
    float l = part(p.insetLeft - p.canvasLeft, p.canvasWidth);
    float t = part(p.insetTop - p.canvasTop, p.canvasHeight);
    float r = part(right - (p.viewportWidth - p.insetRight), p.canvasWidth);
    float b = part(bottom - (p.viewportHeight - p.insetBottom), p.canvasHeight);
    const float sx = screen.x / p.canvasWidth, sy = screen.y / p.canvasHeight;
    l *= sx, r *= sx, t *= sy, b *= sy;
    Cap(l, r, screen.x);
    Cap(t, b, screen.y);
    return {Outwards(l), Outwards(t), Outwards(r), Outwards(b)};
}

}  // namespace app
