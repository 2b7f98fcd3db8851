/*
 * Reads the data files on disk and keeps parsed copies of the embedded ones, so that a loader can
 * lay the first over the second. A disk file that fails is logged and given back as nothing, which
 * leaves the loader on its built-in values. Loading runs the loaders one after another in the
 * order of their list.
 */
#include "content/data/GameData.h"

#include <map>

#include "content/data/EmbeddedData.h"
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

std::string BuiltInName(const std::string& fileName) { return "built-in " + fileName; }

const hf::Json& BuiltInDataFile(const std::string& fileName) {
    // Holds each embedded file after its first request. Later inserts into a std::map do not move
    // its entries, so references handed out here, and the pointers BuiltInArray takes into them,
    // stay valid.
    static std::map<std::string, hf::Json, std::less<>> parsed;
    if (auto it = parsed.find(fileName); it != parsed.end()) return it->second;
    hf::Json json;
    if (auto text = EmbeddedDataFile(fileName)) {
        std::string error;
        // The build embeds whatever assets/data holds, so a damaged shipped file is caught here too.
        if (auto j = hf::ParseJson(*text, BuiltInName(fileName), &error))
            json = std::move(*j);
        else
            hf::Log::Info("Data file " + error + "; it has no fallback.");
    } else {
        hf::Log::Info("No built-in " + fileName + " was shipped; it has no fallback.");
    }
    // A failed file is stored too, as a default Json, so its message is logged once and not on
    // every request.
    return parsed.emplace(fileName, std::move(json)).first->second;
}

const hf::Json* BuiltInArray(const std::string& fileName, const char* member) {
    const hf::Json& file = BuiltInDataFile(fileName);
    if (!file.is_object()) return nullptr;
    auto it = file.find(member);
    return it != file.end() && it->is_array() ? &*it : nullptr;
}

void LoadGameData(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    // Each loader owns one file; order matters only where one kind refers to another.
    for (const DataLoader& loader : DataLoaders()) loader.load(db, dataDir);
}

}  // namespace content
