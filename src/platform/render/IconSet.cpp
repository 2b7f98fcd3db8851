/*
 * Resolves an icon name to a code point, first by binary search in a fixed table, then by reading
 * the name itself as a single UTF-8 character. The table's order is checked at compile time
 * because the search depends on it. Zero stands for no icon throughout.
 */
#include "platform/render/IconSet.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hf {
namespace {

// Sorted by name for the binary search below.
constexpr std::pair<std::string_view, uint32_t> kIcons[] = {
    {"ad", 0x1F4FA}, {"arrow", 0x27A1}, {"arrow_up", 0x2B06}, {"axe", 0x1FA93},
    {"back", 0x2B05}, {"base", 0x1F3F0}, {"bell", 0x1F514}, {"bolt", 0x26A1},
    {"bomb", 0x1F4A3}, {"book", 0x1F4D6}, {"boost", 0x23E9}, {"bow", 0x1F3F9},
    {"brick", 0x1F9F1}, {"calendar", 0x1F4C5}, {"cart", 0x1F6D2}, {"castle", 0x1F3F0},
    {"cat", 0x1F431}, {"check", 0x2705}, {"chest", 0x1F9F0}, {"chick", 0x1F423},
    {"clock", 0x23F0}, {"close", 0x274C}, {"cloud", 0x2601}, {"coin", 0x1FA99},
    {"crown", 0x1F451}, {"crystal", 0x1F52E}, {"dog", 0x1F436}, {"dragon", 0x1F409},
    {"egg", 0x1F95A}, {"fire", 0x1F525}, {"flag", 0x1F6A9}, {"flower", 0x1F33C},
    {"fox", 0x1F98A}, {"gear", 0x2699}, {"gem", 0x1F48E}, {"ghost", 0x1F47B},
    {"gift", 0x1F381}, {"goblin", 0x1F47A}, {"hammer", 0x1F528}, {"hatch", 0x1F423},
    {"heart", 0x2764}, {"house", 0x1F3E0}, {"income", 0x1F4B0}, {"info", 0x2139},
    {"key", 0x1F511}, {"leaderboard", 0x1F4CA}, {"lock", 0x1F512}, {"map", 0x1F5FA},
    {"medal", 0x1F3C5}, {"mission", 0x1F4CB}, {"missions", 0x1F4CB}, {"money", 0x1F4B0},
    {"monster", 0x1F47E}, {"mountain", 0x26F0}, {"mute", 0x1F507}, {"ogre", 0x1F479},
    {"owl", 0x1F989}, {"pause", 0x23F8}, {"paw", 0x1F43E}, {"pin", 0x1F4CD},
    {"play", 0x25B6}, {"plus", 0x2795}, {"potion", 0x1F9EA}, {"quest", 0x1F4DC},
    {"resource", 0x1F9F1}, {"robot", 0x1F916}, {"rock", 0x1FAA8}, {"rocket", 0x1F680},
    {"scroll", 0x1F4DC}, {"settings", 0x2699}, {"shield", 0x1F6E1}, {"shop", 0x1F3EA},
    {"skull", 0x1F480}, {"sound", 0x1F50A}, {"sparkles", 0x2728}, {"speed", 0x23E9},
    {"spin", 0x1F3A1}, {"star", 0x2B50}, {"sword", 0x1F5E1}, {"swords", 0x2694},
    {"target", 0x1F3AF}, {"tent", 0x26FA}, {"timer", 0x23F1}, {"tower", 0x1F5FC},
    {"tree", 0x1F333}, {"trophy", 0x1F3C6}, {"turret", 0x1F52B}, {"unicorn", 0x1F984},
    {"upgrade", 0x2B06}, {"vibrate", 0x1F4F3}, {"video", 0x1F3AC}, {"wizard", 0x1F9D9},
    {"wolf", 0x1F43A}, {"wood", 0x1FAB5}, {"wrench", 0x1F527},
};

// The strict comparison also rejects a name that is listed twice.
constexpr bool Sorted() {
    for (size_t i = 1; i < std::size(kIcons); ++i)
        if (!(kIcons[i - 1].first < kIcons[i].first)) return false;
    return true;
}
static_assert(Sorted(), "keep the icon table sorted by name");

}  // namespace

// `pos` must be inside the text. A failure advances by one byte only, so a caller's loop keeps
// moving and can pick up again at the next valid character.
uint32_t DecodeUtf8(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return uint32_t(uint8_t(s[i])); };
    uint32_t c = byte(pos);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // The second test catches a sequence cut off by the end of the text, before its missing bytes
    // are read.
    if (extra < 0 || pos + size_t(extra) >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    if (extra == 0) {
        ++pos;
        return c;
    }
    // The mask keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 extra
    // bytes. For E2 82 AC it leaves 2; appending 02 gives 0x82, and appending 2C gives 0x20AC.
    uint32_t cp = c & (0x3Fu >> extra);
    for (int i = 1; i <= extra; ++i) {
        uint32_t b = byte(pos + size_t(i));
        // A continuation byte has the top bits 10.
        if ((b >> 6) != 2) {
            ++pos;
            return 0xFFFD;
        }
        cp = cp << 6 | (b & 0x3F);
    }
    pos += size_t(extra) + 1;
    return cp;
}

uint32_t IconCodepoint(std::string_view name) {
    // Needed before the decoding below, which reads the first byte unconditionally.
    if (name.empty()) return 0;
    auto it = std::lower_bound(std::begin(kIcons), std::end(kIcons), name,
                               [](const auto& entry, std::string_view n) { return entry.first < n; });
    // lower_bound gives the first entry not less than the name, which may be a different name or
    // the end.
    if (it != std::end(kIcons) && it->first == name) return it->second;
    size_t pos = 0;
    uint32_t cp = DecodeUtf8(name, pos);
    // One character, optionally followed by the emoji presentation selector.
    if (pos == name.size() && cp > 0x7F && cp != 0xFFFD) return cp;
    // The selector is U+FE0F in UTF-8. Plain ASCII is refused here and above, so an unknown
    // one-letter name such as "x" gives 0 and not the letter as an icon.
    if (pos < name.size() && name.substr(pos) == "\xEF\xB8\x8F" && cp > 0x7F) return cp;
    return 0;
}

// The views point at string literals, so they stay valid for the whole run; they come in the
// table's sorted order.
std::vector<std::string_view> IconNames() {
    std::vector<std::string_view> out;
    for (auto& [name, cp] : kIcons) out.push_back(name);
    return out;
}

}  // namespace hf
