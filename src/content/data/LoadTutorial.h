#pragma once
// assets/data/tutorial.json: {"victoryReward": 500, "victoryResource": 40}, the money and resource
// the main tutorial pays once when its battle is won (they pay for the upgrade and building lessons
// that follow; the first structure takes 64 blocks and a fresh install holds 34). A missing,
// negative or unreadable value falls back to the shipped file's, as built into the program.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

void LoadTutorial(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
