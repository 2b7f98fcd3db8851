#pragma once
// assets/data/tutorial.json: {"victoryReward": 500}, the money the main tutorial pays once its
// battle is won and the player heads for the village (it also pays for the upgrade lesson that
// follows). A missing, negative or unreadable value falls back to the built-in 500.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

void LoadTutorial(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
