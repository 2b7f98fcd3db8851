#pragma once
// The game's authored data: assets/data/*.json loaded into the engine's asset database.
// A file that is missing or does not parse is logged with its name and position; the assets it
// would have held fall back to the built-in defaults of their loader.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

/// Loads every data file from `dataDir` (normally hf::AssetsDir() / "data"). Call once per engine,
/// before the first scene loads.
void LoadGameData(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
