/*
 * Turns a rendered frame into one opaque image in memory: Draw sizes the pixels, copies the world
 * image in, then runs the draw commands in list order, so later ones cover earlier ones.
 * Triangles, glyph bitmaps, icons and carets all end in Blend, which clips and mixes one pixel.
 * For text, Draw hands this object to the shared layout as both font measurer and sink, and the
 * layout calls back into the private overrides. Font sizes, glyphs and icons are cached between
 * frames.
 */
#include "app/web/CpuCanvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/render/IconSet.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace app {
namespace {

// Clamps first, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 255. Blend
// relies on this range for its alpha.
uint32_t Byte(float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// 0xAARRGGBB to the bytes R, G, B, A read as one little-endian word.
uint32_t ToRgba(uint32_t argb) {
    // Green and alpha stay in place while red and blue trade ends: 0xff112233 becomes 0xff332211.
    return (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
}

// Icons are made in steps of size, so one that grows in a tween reuses a few.
int IconStep(int px) { return std::clamp(px < 32 ? (px + 1) / 2 * 2 : (px + 3) / 4 * 4, 2, hf::kTextMaxPx); }

}  // namespace

// stb_truetype does not copy the font: its info struct points into fontData_, so those bytes must
// stay unchanged for as long as font_ is used. font_ stays null when loading fails, and that null
// is what turns text off elsewhere.
CpuCanvas::CpuCanvas(const std::string& fontFile, IconSource icons) : icons_(std::move(icons)) {
    std::ifstream in(fontFile, std::ios::binary);
    fontData_.assign(std::istreambuf_iterator<char>(in), {});
    auto* info = new stbtt_fontinfo;
    if (!fontData_.empty() && stbtt_InitFont(info, fontData_.data(), stbtt_GetFontOffsetForIndex(fontData_.data(), 0))) {
        font_ = info;
    } else {
        delete info;
        hf::Log::Info("Renderer: cannot read the UI font " + fontFile + "; texts are not drawn.");
    }
}

CpuCanvas::~CpuCanvas() { delete font_; }

// Needs a loaded font. The returned reference stays valid while other sizes are added, because
// unordered_map does not move its elements.
const CpuCanvas::Size& CpuCanvas::SizeOf(int px) {
    auto it = sizes_.find(px);
    if (it != sizes_.end()) return it->second;
    Size s;
    // Pixel size as the em square, and whole-pixel ascent and line skip, as the desktop's fonts.
    s.scale = stbtt_ScaleForMappingEmToPixels(font_, float(px));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(font_, &ascent, &descent, &gap);
    s.ascent = std::ceil(float(ascent) * s.scale);
    // stb reports the descent as a negative number, so subtracting it adds to the height. With
    // ascent 800, descent -200, gap 0 and scale 0.016, the ascent becomes 13 and the line skip 16.
    s.lineSkip = std::ceil(float(ascent - descent + gap) * s.scale);
    return sizes_.emplace(px, s).first->second;
}

// Rasterises a glyph on first use and keeps it for the canvas's lifetime. Needs a loaded font.
const CpuCanvas::Glyph& CpuCanvas::GlyphOf(uint32_t cp, int px) {
    // The size takes the low 16 bits, so it must stay below 65536 or keys would collide: 'A'
    // (0x41) at 20 px is 0x410014.
    const uint64_t key = uint64_t(cp) << 16 | uint64_t(px);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    const float scale = SizeOf(px).scale;
    const int index = stbtt_FindGlyphIndex(font_, int(cp));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(font_, index, &advance, &bearing);
    // Whole-pixel advances keep Measure and the integer pen in String in agreement.
    g.advance = std::round(float(advance) * scale);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(font_, index, scale, scale, &x0, &y0, &x1, &y1);
    g.w = x1 - x0;
    g.h = y1 - y0;
    g.x = x0;
    g.y = y0;
    // A blank such as a space has an empty box: it keeps its advance, gets no coverage, and
    // String's loops skip it.
    if (g.w > 0 && g.h > 0) {
        g.coverage.resize(size_t(g.w) * size_t(g.h));
        stbtt_MakeGlyphBitmap(font_, g.coverage.data(), g.w, g.h, g.w, scale, scale, index);
    }
    return glyphs_.emplace(key, std::move(g)).first->second;
}

float CpuCanvas::Measure(const std::string& text, int px) {
    float w = 0;
    // DecodeUtf8 moves i past the character it reads, which is why the loop has no step of its
    // own.
    for (size_t i = 0; i < text.size();) w += GlyphOf(hf::DecodeUtf8(text, i), px).advance;
    return w;
}

// Index 0 is the font's missing-glyph shape. Outlines scale to any size, so the size does not
// matter here.
bool CpuCanvas::HasGlyph(uint32_t cp, int) { return font_ && stbtt_FindGlyphIndex(font_, int(cp)) != 0; }

// Mixes a straight-alpha colour into one pixel and ignores positions outside the image, so callers
// need not clip. All four values must be at most 255, or 255 - a would wrap. The result is always
// opaque. Adding 127 rounds the division: 200 over 100 at alpha 128 is (25600 + 12700 + 127) / 255
// = 150.
void CpuCanvas::Blend(int x, int y, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint32_t& d = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    const uint32_t ia = 255 - a;
    const uint32_t dr = d & 0xff, dg = (d >> 8) & 0xff, db = (d >> 16) & 0xff;
    d = 0xff000000u | ((b * a + db * ia + 127) / 255) << 16 | ((g * a + dg * ia + 127) / 255) << 8 |
        ((r * a + dr * ia + 127) / 255);
}

// Draws one run and returns its width, the same sum of advances that Measure gives. `top` is the
// top of the line; glyph offsets count from the baseline, one ascent lower.
float CpuCanvas::String(const std::string& text, int px, float x, float top, hf::Color col, bool shadow) {
    if (!font_) return 0;
    const float baseline = top + SizeOf(px).ascent;
    auto pass = [&](float ox, float oy, uint32_t r, uint32_t g, uint32_t b, float alpha) {
        int pen = int(std::lround(x + ox));
        const int base = int(std::lround(baseline + oy));
        const uint32_t a = Byte(alpha);
        for (size_t i = 0; i < text.size();) {
            const Glyph& gl = GlyphOf(hf::DecodeUtf8(text, i), px);
            for (int yy = 0; yy < gl.h; ++yy) {
                const uint8_t* row = gl.coverage.data() + size_t(yy) * size_t(gl.w);
                for (int xx = 0; xx < gl.w; ++xx)
                    if (row[xx]) Blend(pen + gl.x + xx, base + gl.y + yy, r, g, b, (row[xx] * a + 127) / 255);
            }
            pen += int(gl.advance);
        }
        return float(pen) - std::round(x + ox);
    };
    // The shadow goes first so that the letters cover it. It drops by a fourteenth of the size but
    // at least one pixel: 2 px at size 28, 1 px at size 10. Its alpha follows the text's, so both
    // fade together.
    if (shadow) pass(0, std::max(1.0f, float(px) / 14.0f), 20, 24, 40, col.a * 0.35f);
    return pass(0, 0, Byte(col.r), Byte(col.g), Byte(col.b), col.a);
}

void CpuCanvas::Icon(uint32_t cp, float x, float y, float side, hf::Color tint) { DrawIcon(cp, {x, y, side, side}, tint); }

// Draws through a cache keyed by code point and stepped size, so the bitmap may differ a little in
// size from the square on screen.
void CpuCanvas::DrawIcon(uint32_t cp, const hf::Rect& rect, hf::Color tint) {
    const int px = int(std::lround(std::min(rect.width, rect.height)));
    if (px < 2 || !icons_) return;
    const int step = IconStep(px);
    const uint64_t key = uint64_t(cp) << 16 | uint64_t(step);
    auto it = iconCache_.find(key);
    if (it == iconCache_.end()) {
        IconImage icon;
        icon.side = step;
        icon.rgba.assign(size_t(step) * size_t(step) * 4, 0);
        // A failed icon is cached as an empty image, so the source is not asked again every frame.
        if (!icons_(cp, step, icon.rgba.data())) icon.rgba.clear();
        it = iconCache_.emplace(key, std::move(icon)).first;
    }
    it->second.lastUsed = frame_;
    const IconImage& icon = it->second;
    if (icon.rgba.empty()) return;
    // Nearest sample of the cached size into the icon's square, centred in the rectangle.
    const float side = std::min(rect.width, rect.height);
    const float ox = rect.x + (rect.width - side) / 2, oy = rect.y + (rect.height - side) / 2;
    const int x0 = std::max(0, int(std::floor(ox))), y0 = std::max(0, int(std::floor(oy)));
    const int x1 = std::min(width_, int(std::ceil(ox + side))), y1 = std::min(height_, int(std::ceil(oy + side)));
    // Cached pixels per screen pixel. A 33 px icon uses the 36 px bitmap, so k is about 1.09: the
    // first pixel samples 0.5 * k, column 0, and the last 32.5 * k, column 35.
    const float k = float(icon.side) / side;
    const uint32_t tr = Byte(tint.r), tg = Byte(tint.g), tb = Byte(tint.b), ta = Byte(tint.a);
    for (int y = y0; y < y1; ++y) {
        const int sy = int((float(y) + 0.5f - oy) * k);
        if (sy < 0 || sy >= icon.side) continue;
        for (int x = x0; x < x1; ++x) {
            const int sx = int((float(x) + 0.5f - ox) * k);
            if (sx < 0 || sx >= icon.side) continue;
            const uint8_t* p = icon.rgba.data() + (size_t(sy) * size_t(icon.side) + size_t(sx)) * 4;
            // The tint multiplies colour and alpha separately, so opaque white leaves the icon as
            // it is.
            Blend(x, y, p[0] * tr / 255, p[1] * tg / 255, p[2] * tb / 255, p[3] * ta / 255);
        }
    }
}

void CpuCanvas::Caret(float x, float y, float w, float h, hf::Color color) {
    // Both edges are rounded rather than the size: x 10.4 with width 1.2 covers columns 10 and 11.
    const int x0 = int(std::lround(x)), y0 = int(std::lround(y));
    const int x1 = int(std::lround(x + w)), y1 = int(std::lround(y + h));
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) Blend(xx, yy, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

// Fills by barycentric weights: each pixel centre in the clipped bounding box gets one weight per
// corner, and a negative weight means it lies outside.
void CpuCanvas::Triangle(const hf::DrawVertex& a, const hf::DrawVertex& b, const hf::DrawVertex& c) {
    const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                       (b.position.y - a.position.y) * (c.position.x - a.position.x);
    // A triangle without area has no inside, and dividing by it would give useless weights.
    if (std::fabs(area) < 1e-6f) return;
    const float minX = std::min({a.position.x, b.position.x, c.position.x});
    const float maxX = std::max({a.position.x, b.position.x, c.position.x});
    const float minY = std::min({a.position.y, b.position.y, c.position.y});
    const float maxY = std::max({a.position.y, b.position.y, c.position.y});
    const int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(width_ - 1, int(std::ceil(maxX)));
    const int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(height_ - 1, int(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1) return;
    // One colour at all corners needs no interpolation, which saves work per pixel.
    const bool flat = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b &&
                      a.a == b.a && a.a == c.a;
    const float inv = 1.0f / area;
    // Edge functions at pixel centres, normalised so the inside is positive for either winding.
    auto edge = [&](const hf::Vec2& p, const hf::Vec2& q, float x, float y) {
        return ((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x)) * inv;
    };
    for (int y = y0; y <= y1; ++y) {
        const float py = float(y) + 0.5f;
        for (int x = x0; x <= x1; ++x) {
            const float px = float(x) + 0.5f;
            const float wa = edge(b.position, c.position, px, py);
            const float wb = edge(c.position, a.position, px, py);
            const float wc = 1.0f - wa - wb;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            if (flat) {
                Blend(x, y, a.r, a.g, a.b, a.a);
            } else {
                Blend(x, y, uint32_t(wa * a.r + wb * b.r + wc * c.r + 0.5f), uint32_t(wa * a.g + wb * b.g + wc * c.g + 0.5f),
                      uint32_t(wa * a.b + wb * b.b + wc * c.b + 0.5f), uint32_t(wa * a.a + wb * b.a + wc * c.a + 0.5f));
            }
        }
    }
}

void CpuCanvas::Draw(const hf::SceneRenderer& frame, const hf::DrawList& list) {
    width_ = frame.width();
    height_ = frame.height();
    const size_t n = size_t(width_) * size_t(height_);
    pixels_.resize(n);
    const auto& world = frame.worldImage();
    // A world image smaller than the frame is not read at all; the background is black instead.
    if (world.size() >= n) {
        for (size_t i = 0; i < n; ++i) pixels_[i] = ToRgba(world[i]) | 0xff000000u;
    } else {
        std::fill(pixels_.begin(), pixels_.end(), 0xff000000u);
    }
    const auto& v = list.vertices();
    for (const hf::DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case hf::DrawKind::Triangles:
                // The bound drops an incomplete last triangle: a count of 7 draws two and leaves
                // the seventh vertex out.
                for (uint32_t i = c.first; i + 2 < c.first + c.count; i += 3) Triangle(v[i], v[i + 1], v[i + 2]);
                break;
            case hf::DrawKind::Text:
                if (font_) hf::DrawTextCommand(c, *this, *this, lines_);
                break;
            case hf::DrawKind::Icon:
                DrawIcon(c.codepoint, c.rect, c.tint);
                break;
        }
    }
    ++frame_;
    if (frame_ % 600 == 0) {
        // Icons unused for a while go; the glyph cache stays small by itself (few sizes and letters).
        std::erase_if(iconCache_, [&](auto& kv) { return kv.second.lastUsed + 600 < frame_; });
    }
}

std::vector<uint32_t> CpuCanvas::Argb() const {
    std::vector<uint32_t> out(pixels_.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = ToRgba(pixels_[i]);  // the same swap, back
    return out;
}

}  // namespace app
