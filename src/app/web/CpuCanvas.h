#pragma once
// Plays a SceneRenderer's frame back on the CPU into one RGBA image: the world image, then the
// draw list (triangles with their vertex colours blended over it, texts through the shared text
// layout with DejaVu Sans from stb_truetype, icons from a glyph source). The browser front end
// shows the result with one putImageData; nothing here knows the browser.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/SceneRenderer.h"
#include "platform/render/TextLayout.h"

struct stbtt_fontinfo;

namespace app {

/// Draws a colour icon (an emoji) of `side` x `side` pixels into `rgba` (straight alpha, rows top
/// to bottom); false when the code point has no glyph.
using IconSource = std::function<bool(uint32_t codepoint, int side, uint8_t* rgba)>;

class CpuCanvas final : private hf::TextFonts, private hf::TextSink {
public:
    /// `fontFile`: the UI font (TrueType). A missing or unreadable font is logged once; texts are
    /// then not drawn. Without `icons`, icons are not drawn.
    CpuCanvas(const std::string& fontFile, IconSource icons);
    ~CpuCanvas();
    CpuCanvas(const CpuCanvas&) = delete;
    CpuCanvas& operator=(const CpuCanvas&) = delete;

    /// Draws `frame` into pixels(): width x height of the frame.
    void Draw(const hf::SceneRenderer& frame, const hf::DrawList& list);
    int width() const { return width_; }
    int height() const { return height_; }
    /// R, G, B, A bytes per pixel, rows top to bottom (the layout of a browser's ImageData).
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    /// The same pixels as 0xAARRGGBB (for PNG files and tests).
    std::vector<uint32_t> Argb() const;
    bool hasFont() const { return font_ != nullptr; }

private:
    struct Glyph {
        std::vector<uint8_t> coverage;
        int w = 0, h = 0, x = 0, y = 0;  // bitmap offset from the pen on the baseline
        float advance = 0;
    };
    struct IconImage {
        std::vector<uint8_t> rgba;
        int side = 0;
        uint64_t lastUsed = 0;
    };
    struct Size {
        float scale = 0, ascent = 0, lineSkip = 0;
    };

    void Triangle(const hf::DrawVertex& a, const hf::DrawVertex& b, const hf::DrawVertex& c);
    void DrawIcon(uint32_t codepoint, const hf::Rect& rect, hf::Color tint);
    const Size& SizeOf(int px);
    const Glyph& GlyphOf(uint32_t codepoint, int px);
    void Blend(int x, int y, uint32_t r, uint32_t g, uint32_t b, uint32_t a);

    // TextFonts
    bool HasFont(int) override { return font_ != nullptr; }
    float Ascent(int px) override { return SizeOf(px).ascent; }
    float LineSkip(int px) override { return SizeOf(px).lineSkip; }
    float Measure(const std::string& text, int px) override;
    bool HasGlyph(uint32_t codepoint, int px) override;
    bool HasIconFont() override { return bool(icons_); }
    // TextSink
    float String(const std::string& text, int px, float x, float top, hf::Color color, bool shadow) override;
    void Icon(uint32_t codepoint, float x, float y, float side, hf::Color tint) override;
    void Caret(float x, float y, float width, float height, hf::Color color) override;

    std::vector<unsigned char> fontData_;
    stbtt_fontinfo* font_ = nullptr;
    IconSource icons_;
    std::unordered_map<int, Size> sizes_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, IconImage> iconCache_;
    std::vector<hf::TextLine> lines_;
    std::vector<uint32_t> pixels_;
    int width_ = 0, height_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace app
