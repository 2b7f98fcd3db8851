#pragma once
// The loaders of the game's data files. One function per file, listed in Loaders.cpp.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace hf {
class AssetDatabase;
}

namespace content {

struct DataLoader {
    const char* file;
    void (*load)(hf::AssetDatabase& db, const std::filesystem::path& dataDir);
};

/// Every loader, in load order.
const std::vector<DataLoader>& DataLoaders();

/// Reads `dataDir / fileName`; nullopt (and a log line naming the file and position) on failure.
std::optional<hf::Json> ReadDataFile(const std::filesystem::path& dataDir, const std::string& fileName);

/// The shipped `fileName` as the program was built with it, parsed once: what a loader falls back
/// to where the file it read lacks something or did not load. Null when there is no such file.
const hf::Json& BuiltInDataFile(const std::string& fileName);
/// The array `member` of the built-in `fileName`, or nothing.
const hf::Json* BuiltInArray(const std::string& fileName, const char* member);
/// How log lines name the built-in copy of `fileName`: "built-in offers.json".
std::string BuiltInName(const std::string& fileName);

}  // namespace content
