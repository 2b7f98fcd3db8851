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

}  // namespace content
