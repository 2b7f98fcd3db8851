#pragma once
// assets/data/tutorial.json: {"victoryReward": 500, "victoryResource": 40}, the money and resource
// the main tutorial pays once when its battle is won (they pay for the upgrade and building lessons
// that follow). A missing, negative or unreadable value falls back to its built-in default.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

void LoadTutorial(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
