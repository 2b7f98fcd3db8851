/*
 * Turns rich-text runs into measured lines, then places them. LayoutText goes through each run
 * word by word in output pixels, starting a new line when the next word does not fit.
 * DrawTextCommand calls it first, because vertical alignment needs the height of all lines, then
 * sends the pieces to the sink from left to right and notes where the caret ends up. The caller's
 * line vector is cleared and refilled on each layout.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/IconSet.h"

namespace hf {
namespace {

// Characters below this range stay with the UI font even when it lacks them, and so does U+FFFD,
// the replacement character.
bool IsEmojiRange(uint32_t cp) { return cp >= 0x2190 && cp != 0xFFFD; }

}  // namespace

// `c.runs` must not be null; DrawTextCommand checks it. There is at least one line afterwards,
// even when there are no runs.
void LayoutText(const DrawCommand& c, TextFonts& fonts, std::vector<TextLine>& lines) {
    lines.clear();
    lines.emplace_back();
    // Half a pixel of slack keeps text that just fills the box from wrapping through rounding.
    // Without wrapping, or in a box without width, the limit is out of reach.
    const float maxWidth = c.wrap && c.rect.width > 0 ? c.rect.width + 0.5f : 1e9f;
    float trailing = 0;  // width of spaces at the end of the current line
    std::string word;
    const bool icons = fonts.HasIconFont();

    auto lineMetrics = [](TextLine& line, float ascent, float height) {
        line.ascent = std::max(line.ascent, ascent);
        line.height = std::max(line.height, height);
    };
    for (const TextRun& run : *c.runs) {
        const int px = std::clamp(int(std::lround(run.size * c.pixelsPerPoint)), kTextMinPx, kTextMaxPx);
        if (!fonts.HasFont(px)) return;
        const Color color{run.color.r * c.tint.r, run.color.g * c.tint.g, run.color.b * c.tint.b, run.color.a * c.tint.a};
        const float ascent = fonts.Ascent(px), height = fonts.LineSkip(px);
        // A run may continue a line begun by another, so it can only raise that line's ascent and
        // height.
        lineMetrics(lines.back(), ascent, height);
        auto measure = [&](const std::string& s) { return fonts.Measure(s, px); };
        auto append = [&](TextLine& line, TextPiece piece) {
            line.width += piece.width;
            // Neighbouring text of the same style is merged, so the sink gets it as one string.
            // Icons stay separate.
            if (!piece.icon && !line.pieces.empty()) {
                TextPiece& last = line.pieces.back();
                if (!last.icon && last.px == piece.px && last.color == piece.color) {
                    last.text += piece.text;
                    last.width += piece.width;
                    return;
                }
            }
            line.pieces.push_back(std::move(piece));
        };

        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                lines.emplace_back();
                // Gives a line height even if no text follows on it.
                lineMetrics(lines.back(), ascent, height);
                trailing = 0;
                ++i;
                continue;
            }
            // One word and the spaces after it.
            size_t end = i;
            while (end < s.size() && s[end] != ' ' && s[end] != '\n') ++end;
            size_t gapEnd = end;
            while (gapEnd < s.size() && s[gapEnd] == ' ') ++gapEnd;
            // Split the word where the UI font lacks a character: those come from the icon font.
            std::vector<TextPiece> pieces;
            size_t p = i;
            word.clear();
            while (p < end) {
                size_t at = p;
                // DecodeUtf8 advances `p`, so the bytes from `at` to `p` are this one character.
                uint32_t cp = DecodeUtf8(s, p);
                const bool icon = icons && IsEmojiRange(cp) && !fonts.HasGlyph(cp, px);
                if (icon) {
                    if (!word.empty()) pieces.push_back({word, 0, px, color, measure(word)});
                    word.clear();
                    pieces.push_back({{}, cp, px, color, float(px) * 1.15f});
                    // Swallow the emoji presentation selector.
                    if (s.compare(p, 3, "\xEF\xB8\x8F") == 0) p += 3;
                } else {
                    word.append(s, at, p - at);
                }
            }
            if (!word.empty()) pieces.push_back({word, 0, px, color, measure(word)});
            float wordWidth = 0;
            for (auto& piece : pieces) wordWidth += piece.width;
            TextLine* line = &lines.back();
            // The first word of a line stays there however wide it is; an overlong word overflows
            // the box rather than leaving an empty line.
            if (!line->pieces.empty() && line->width - trailing + wordWidth > maxWidth) {
                // Alignment should not count the spaces at the break. Their piece stays in the
                // line; only the width shrinks.
                line->width -= trailing;
                lines.emplace_back();
                line = &lines.back();
                lineMetrics(*line, ascent, height);
                trailing = 0;
            }
            for (auto& piece : pieces) {
                // At 20 px an icon asks for an ascent of 19 and a height of 24, which can make the
                // line taller than its text does.
                if (piece.icon) lineMetrics(*line, float(px) * 0.95f, float(px) * 1.2f);
                append(*line, std::move(piece));
            }
            trailing = 0;
            if (gapEnd > end) {
                std::string gap(gapEnd - end, ' ');
                float w = measure(gap);
                append(*line, {gap, 0, px, color, w});
                trailing = w;
            }
            i = gapEnd;
        }
    }
    // The pieces keep these spaces, so a caret placed after them still moves on as spaces are
    // typed.
    lines.back().width -= trailing;
}

void DrawTextCommand(const DrawCommand& c, TextFonts& fonts, TextSink& sink, std::vector<TextLine>& lines) {
    if (!c.runs) return;
    LayoutText(c, fonts, lines);
    float total = 0;
    for (auto& l : lines) total += l.height;
    const int a = int(c.alignment);
    // Alignments count row by row, three to a row: 5 is column 2, row 1, so right and middle.
    const int column = a % 3, row = a / 3;
    // Text taller than the box gives a negative offset when centred or at the bottom, and starts
    // above the box.
    float y = c.rect.y + (row == 0 ? 0 : row == 1 ? (c.rect.height - total) * 0.5f : c.rect.height - total);
    float caretX = c.rect.x, caretY = y, caretH = 0;
    Color caretColor = c.runs->empty() ? c.tint : c.runs->back().color;
    if (c.caret && c.runs->empty()) {
        // An empty field: the cursor at the line's start, as tall as its base size.
        caretH = 14 * c.pixelsPerPoint * 1.2f;
        caretX = c.rect.x + (column == 0 ? 0 : column == 1 ? c.rect.width * 0.5f : c.rect.width);
        caretY = c.rect.y + (row == 0 ? 0 : row == 1 ? (c.rect.height - caretH) * 0.5f : c.rect.height - caretH);
    }
    for (const TextLine& line : lines) {
        float x = c.rect.x + (column == 0 ? 0 : column == 1 ? (c.rect.width - line.width) * 0.5f : c.rect.width - line.width);
        for (const TextPiece& piece : line.pieces) {
            if (piece.icon) {
                const float side = float(piece.px) * 1.1f;
                // The icon is centred in its slightly wider cell, with 86% of its side above the
                // baseline.
                sink.Icon(piece.icon, x + (piece.width - side) / 2, y + line.ascent - side * 0.86f, side,
                          {1, 1, 1, piece.color.a});
                x += piece.width;
                continue;
            }
            if (!fonts.HasFont(piece.px)) continue;
            // Puts mixed sizes on one baseline: with a line ascent of 20, a piece of ascent 12
            // starts 8 pixels lower.
            const float top = y + line.ascent - fonts.Ascent(piece.px);
            const Color& col = piece.color;
            // White gives 1 and pure red 0.3, so only the white text gets a shadow.
            const float luminance = 0.3f * col.r + 0.59f * col.g + 0.11f * col.b;
            // Light text gets a soft drop shadow so it reads on any background.
            x += sink.String(piece.text, piece.px, x, top, col, luminance > 0.6f && piece.px >= 10);
        }
        // Overwritten on each line, so the caret ends up after the last one.
        if (c.caret && !c.runs->empty()) {
            caretX = x;
            caretY = y;
            caretH = line.height;
        }
        y += line.height;
    }
    if (c.caret && caretH > 0) {
        caretColor.a *= c.tint.a;
        // For a 20 pixel line the bar starts 2.4 down, is 15.2 tall and has the minimum width of
        // 1.5.
        sink.Caret(caretX + 1, caretY + caretH * 0.12f, std::max(1.5f, caretH / 14), caretH * 0.76f, caretColor);
    }
}

}  // namespace hf
