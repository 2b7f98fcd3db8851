/*
 * Cuts tagged text into styled runs in one pass from left to right. The parser gathers literal
 * characters in pending_ and keeps one stack of open sizes and one of open colours, whose tops are
 * the current style. An accepted tag flushes pending_ before it changes a stack, so characters
 * already read keep the style they were read under. A refused tag changes nothing and its
 * characters are gathered like the rest.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <cmath>

namespace hf {

namespace {

struct NamedColor {
    std::string_view name;
    int rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

std::string_view Unquote(std::string_view v) {
    // The minimum of two characters keeps a lone quote from counting as both the opening and the
    // closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHexColor(std::string_view v, Color& out) {
    // Seven characters are # and three pairs, nine add a pair for alpha; the odd length also keeps
    // v[i + 1] in bounds in the loop below.
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    // Alpha starts at 1 for the form without an alpha pair.
    float channel[4] = {0, 0, 0, 1};
    for (size_t i = 1, k = 0; i < v.size(); i += 2, ++k) {
        int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // The pair "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channel[k] = float(hi * 16 + lo) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

bool ParseSize(std::string_view v, float& out) {
    if (v.empty() || v.front() == '+' || v.front() == '-') return false;
    float f = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // The end test refuses trailing characters, as in "12px", and isfinite refuses "inf" and
    // "nan", which from_chars accepts.
    if (ec != std::errc{} || end != v.data() + v.size() || !std::isfinite(f) || f <= 0) return false;
    out = f;
    return true;
}

class Parser {
public:
    Parser(float size, Color color) : baseSize_(size), baseColor_(color) {}

    std::vector<TextRun> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                size_t close = text.find('>', i + 1);
                // After a refusal only the '<' is taken as text and the scan resumes right behind
                // it. In "a<b<size=20>" the first '<' yields the tag "b<size=20", which is
                // refused, and the second one is still recognised.
                if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            pending_ += text[i++];
        }
        Flush();
        // The runs are moved out, so a parser serves for one text.
        return std::move(runs_);
    }

private:
    float size() const { return sizes_.empty() ? baseSize_ : sizes_.back(); }
    Color color() const { return colors_.empty() ? baseColor_ : colors_.back(); }

    void Flush() {
        if (pending_.empty()) return;
        // Merging covers tags that enclose nothing: "a<size=20></size>b" gives the single run
        // "ab".
        if (!runs_.empty() && runs_.back().size == size() && runs_.back().color == color()) {
            runs_.back().text += pending_;
        } else {
            runs_.push_back({pending_, size(), color()});
        }
        pending_.clear();
    }

    bool Close(bool sizeTag) {
        // Refused before the flush, so a closing tag with nothing open stays literal.
        if (sizeTag ? sizes_.empty() : colors_.empty()) return false;
        Flush();
        if (sizeTag) {
            sizes_.pop_back();
        } else {
            colors_.pop_back();
        }
        return true;
    }

    // A recognised tag changes the style and is consumed; anything else stays literal.
    bool Apply(std::string_view tag) {
        if (tag == "/size" || tag == "/color") {
            return Close(tag == "/size");
        }
        if (tag.starts_with("size=")) {
            float s = 0;
            if (!ParseSize(Unquote(tag.substr(5)), s)) return false;
            // Must come before the push, because Flush reads the current style from the stacks.
            Flush();
            sizes_.push_back(s);
            return true;
        }
        if (tag.starts_with("color=")) {
            std::string_view v = Unquote(tag.substr(6));
            Color c;
            // The hex form is tried first; a value it refuses, such as "red", is then looked up by
            // name.
            if (!ParseHexColor(v, c) && !RichTextColorByName(v, c)) return false;
            Flush();
            colors_.push_back(c);
            return true;
        }
        return false;
    }

    float baseSize_;
    Color baseColor_;
    // Separate stacks let the two kinds overlap: in "<size=20><color=red>a</size>b</color>" the b
    // is red at the base size.
    std::vector<float> sizes_;
    std::vector<Color> colors_;
    std::string pending_;
    std::vector<TextRun> runs_;
};

}  // namespace

bool RichTextColorByName(std::string_view name, Color& out) {
    for (const auto& n : kNamedColors) {
        // An exact comparison, so case counts: "Red" is not found.
        if (n.name == name) {
            out = Color::Rgb(n.rgb);
            return true;
        }
    }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, Color baseColor) {
    return Parser(baseSize, baseColor).Run(text);
}

}  // namespace hf
