#pragma once
// The layout of a Text draw command, shared by every front end: rich-text runs broken into lines
// (word wrap at the box's width, line breaks), characters the UI font lacks (emoji) taken from the
// icon font, lines aligned in the box on their baselines, and the cursor of a focused field. The
// front end supplies the font metrics (TextFonts) and draws what comes out (TextSink).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

namespace hf {

/// Pixel sizes of the UI font a layout asks for: run sizes in pixels, clamped to this range.
constexpr int kTextMinPx = 4, kTextMaxPx = 256;

class TextFonts {
public:
    virtual ~TextFonts() = default;
    /// False when the UI font cannot be had at `px` (then nothing is laid out).
    virtual bool HasFont(int px) = 0;
    virtual float Ascent(int px) = 0;    ///< pixels above the baseline
    virtual float LineSkip(int px) = 0;  ///< pixels from one baseline to the next
    /// Width in pixels of `text` (UTF-8) in the UI font at `px`.
    virtual float Measure(const std::string& text, int px) = 0;
    /// Whether the UI font draws `codepoint`; characters it lacks come from the icon font.
    virtual bool HasGlyph(uint32_t codepoint, int px) = 0;
    virtual bool HasIconFont() = 0;
};

class TextSink {
public:
    virtual ~TextSink() = default;
    /// A string in the UI font; (x, top) is its box's top-left corner, pixels of the output.
    /// Returns its width, by which the line moves on (0 when it could not be drawn).
    virtual float String(const std::string& text, int px, float x, float top, Color color, bool shadow) = 0;
    virtual void Icon(uint32_t codepoint, float x, float y, float side, Color tint) = 0;
    virtual void Caret(float x, float y, float width, float height, Color color) = 0;
};

struct TextPiece {  // one stretch of a line: a string in one style, or one icon
    std::string text;
    uint32_t icon = 0;
    int px = 0;
    Color color;
    float width = 0;
};
struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0, ascent = 0, height = 0;
};

/// Breaks `command`'s runs into `lines` (reused storage).
void LayoutText(const DrawCommand& command, TextFonts& fonts, std::vector<TextLine>& lines);

/// Lays out `command` and hands its strings, icons and cursor to `sink`.
void DrawTextCommand(const DrawCommand& command, TextFonts& fonts, TextSink& sink, std::vector<TextLine>& lines);

}  // namespace hf
