#pragma once
// The rich-text tags of UI texts: <size=N>...</size> (N in points, positive) and
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>...</color> (quotes around the value allowed).
// Tags nest; each kind closes its own latest opening, and one left open lasts to the end. Anything
// else between angle brackets (unknown tags, bad values, a closing tag with nothing open) stays in
// the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace hf {

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    float size = 14;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// `text` cut into runs, starting from the base style. Neighbours of equal style are merged and
/// empty runs left out, so an empty text gives no runs.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, Color baseColor);

/// A colour by its tag name (the web's basic names plus a few), or nothing.
bool RichTextColorByName(std::string_view name, Color& out);

}  // namespace hf
