/*
 * Checks that rich text markup becomes a flat list of runs, each with its text, size and colour.
 * The table test calls ParseRichText directly with a base size and colour, while the second test
 * goes through a Text component, whose runs() must reflect its current fields.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace hf::test {
namespace {

constexpr Color kBase = Color::White();
// The merging case below writes <size=14> literally to match this value, so changing it would
// split that case's single run.
constexpr float kSize = 14;

// Builds an expected run; arguments left out mean the base style, so a case spells out only what
// its tags change.
TextRun R(const char* text, float size = kSize, Color color = kBase) {
    return {text, size, color};
}

struct RichCase {
    const char* input;
    std::vector<TextRun> expected;
};

TEST(RichTextTest, TagsStyleRunsAndAnythingElseStaysLiteral) {
    const Color red = Color::Red(), yellow = Color::Rgb(0xffff00);
    // Size and colour are tracked separately, so tags may overlap: in
    // <color=red><size=8>a</color>b</size> the b loses the red but keeps size 8. In <<size=5>> the
    // first bracket stays literal, the tag applies, and the last bracket becomes text of size 5.
    const RichCase cases[] = {
        {"plain", {R("plain")}},
        {"", {}},
        {"a<size=20>b</size>c", {R("a"), R("b", 20), R("c")}},
        {"<color=#FF0000>r</color>!", {R("r", kSize, red), R("!")}},
        {"<color=#00ff0080>g</color>", {R("g", kSize, {0, 1, 0, 128 / 255.0f})}},
        {"<color=red>x</color>", {R("x", kSize, red)}},
        {"<color=\"yellow\">q</color>", {R("q", kSize, yellow)}},
        {"<size=12.5>f</size>", {R("f", 12.5f)}},
        // Nesting: each kind closes its own latest opening.
        {"<size=30><color=yellow>A</color>B</size>C", {R("A", 30, yellow), R("B", 30), R("C")}},
        {"<size=10>a<size=20>b</size>c</size>", {R("a", 10), R("b", 20), R("c", 10)}},
        {"<color=red><size=8>a</color>b</size>", {R("a", 8, red), R("b", 8)}},
        // An opening left unclosed lasts to the end.
        {"x<size=20>open", {R("x"), R("open", 20)}},
        // Equal styles merge; empty spans leave nothing.
        {"a<size=14>b</size><color=red></color>c", {R("abc")}},
        // Malformed or unknown: literal text.
        {"x</size>y", {R("x</size>y")}},
        {"<size=abc>t", {R("<size=abc>t")}},
        {"<size=-3>t", {R("<size=-3>t")}},
        {"<size=0>t", {R("<size=0>t")}},
        {"<size=12", {R("<size=12")}},
        {"<color=#12345>t", {R("<color=#12345>t")}},
        {"<color=#GG0000>t", {R("<color=#GG0000>t")}},
        {"<color=nocolour>t", {R("<color=nocolour>t")}},
        {"<b>bold</b>", {R("<b>bold</b>")}},
        {"a < b > c", {R("a < b > c")}},
        {"<>", {R("<>")}},
        {"<<size=5>>", {R("<"), R(">", 5)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(ParseRichText(c.input, kSize, kBase), c.expected);
    }
}

TEST(RichTextTest, TextComponentReparsesWhenItsTextOrStyleChanges) {
    // A free-standing component: runs() needs no scene.
    Text text;
    text.text = "<size=20>a</size>b";
    text.fontSize = 10;
    EXPECT_EQ(text.runs(), (std::vector<TextRun>{R("a", 20), R("b", 10)}));
    text.color = Color::Black();
    // runs() has already been called once, so a stale result would still show the a at size 20
    // here. Without a size tag it now takes the component's 10.
    text.text = "<color=red>a</color>b";
    EXPECT_EQ(text.runs(), (std::vector<TextRun>{R("a", 10, Color::Red()), R("b", 10, Color::Black())}));
    // With rich text off, the tags come through as ordinary characters in one run of the
    // component's own style.
    text.richText = false;
    EXPECT_EQ(text.runs(), (std::vector<TextRun>{R("<color=red>a</color>b", 10, Color::Black())}));
}

}  // namespace
}  // namespace hf::test
