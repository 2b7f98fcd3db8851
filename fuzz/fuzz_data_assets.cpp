// Every data asset: the input becomes one file of the data folder (chosen by its first byte), the
// others are the shipped ones, and the whole set loads into a fresh asset database.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "FuzzFiles.h"
#include "content/data/GameData.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::filesystem::path> shipped = [] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(hf::AssetsDir() / "data"))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }();
    hf::Log::SetStderr(false);
    if (size == 0 || shipped.empty()) return 0;
    const auto dir = fuzz::Folder() / "data";
    std::filesystem::create_directories(dir);
    const auto& target = shipped[data[0] % shipped.size()];
    for (const auto& file : shipped)
        if (file != target) std::filesystem::copy_file(file, dir / file.filename(), std::filesystem::copy_options::overwrite_existing);
    fuzz::Write(dir / target.filename(), data + 1, size - 1);
    hf::AssetDatabase db;
    content::LoadGameData(db, dir);
    return 0;
}
