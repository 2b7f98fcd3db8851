#pragma once
// Reading the files a player or developer hands the program (scripts, recordings).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The whole of `file`, or nullopt with `error` saying why ("FILE: is a folder, not a <what>",
/// "FILE: cannot be read").
std::optional<std::string> ReadInputFile(const std::filesystem::path& file, const char* what, std::string& error);

/// The words of one line of such a file, with everything from a '#' on left out.
std::vector<std::string> LineWords(std::string line);

}  // namespace app
