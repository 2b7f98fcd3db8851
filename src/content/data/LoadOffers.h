#pragma once
// assets/data/offers.json: {"offers": [{"key", "cooldownRemoteKey", "value", "useTime",
// "offerTime", "cooldown"}, ...]}, times in seconds. Every offer the game asks for by key that the
// file lacks (or all of them, when the file does not load) comes from the shipped file, as built
// into the program.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

void LoadOffers(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
