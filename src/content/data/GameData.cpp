#include "content/data/GameData.h"

#include "content/data/Loaders.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace content {

std::optional<hf::Json> ReadDataFile(const std::filesystem::path& dataDir, const std::string& fileName) {
    std::string error;
    auto json = hf::LoadJsonFile(dataDir / fileName, &error);
    if (!json) hf::Log::Info("Data file " + error + "; using built-in defaults.");
    return json;
}

void LoadGameData(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    // Each loader owns one file; order matters only where one kind refers to another.
    for (const DataLoader& loader : DataLoaders()) loader.load(db, dataDir);
}

}  // namespace content
