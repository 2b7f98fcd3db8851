#pragma once
// The shipped data files, compiled into the program from assets/data at build time: the fallback
// for a file that is missing or damaged where the game reads its data.
#include <cstddef>
#include <optional>
#include <string_view>

namespace content {

/// The text of assets/data/`fileName` as it was when the program was built; nothing for a name
/// that was not shipped.
std::optional<std::string_view> EmbeddedDataFile(std::string_view fileName);

}  // namespace content
