#pragma once
// Icons by name: the glyphs of the colour icon font that ShapeRenderer::icon and Image::sprite
// ("icon:NAME" or a bare icon name) refer to. A name that is not in the table but is itself one
// character of text (for example "🐉") stands for that character.
#include <cstdint>
#include <string_view>
#include <vector>

namespace hf {

/// The code point of an icon, or 0 when the name is neither a known icon nor a single character.
uint32_t IconCodepoint(std::string_view name);

/// Every icon name of the table, for documentation and tests.
std::vector<std::string_view> IconNames();

/// Decodes one UTF-8 code point at `pos` and advances it; invalid bytes decode as U+FFFD.
uint32_t DecodeUtf8(std::string_view text, size_t& pos);

}  // namespace hf
