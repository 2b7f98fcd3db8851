#pragma once
// Reading the files a player or developer hands the program (scripts, recordings).
#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// The whole of `file`, or nullopt with `error` saying why ("FILE: is a folder, not a <what>",
/// "FILE: cannot be read").
std::optional<std::string> ReadInputFile(const std::filesystem::path& file, const char* what, std::string& error);

}  // namespace app
