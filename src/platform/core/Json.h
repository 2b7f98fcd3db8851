#pragma once
// Reading JSON at the edges (data assets, configuration, save records) without exceptions reaching
// game code: a failure comes back as a message naming the source, line and column.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hf {

using Json = nlohmann::json;

/// Parses `text`; on failure returns nullopt and sets `error` to "<source>:<line>:<column>: <reason>".
std::optional<Json> ParseJson(std::string_view text, std::string_view source, std::string* error);
/// Reads and parses a file; a missing or unreadable file is an error too.
std::optional<Json> LoadJsonFile(const std::filesystem::path& path, std::string* error);

/// The folder of authored data: $HATCHFIELD_ASSETS when set, else the source tree's assets/.
std::filesystem::path AssetsDir();

}  // namespace hf
