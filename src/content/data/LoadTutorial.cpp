/*
 * Makes the single TutorialRewardSO named "main" by laying values over each other: the asset's own
 * defaults, then the built-in file, then the data file. ReadRewards runs once per layer on the
 * same asset, so the built-in pass must come first.
 */
#include "content/data/LoadTutorial.h"

#include <memory>
#include <string>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "game/tutorial/TutorialRewardSO.h"
#include "platform/core/AssetDatabase.h"

namespace content {
namespace {

constexpr const char* kFile = "tutorial.json";

/// The rewards of `json` over those `asset` holds; a missing or bad value keeps the one held.
void ReadRewards(const hf::Json& json, const std::string& where, TutorialRewardSO& asset) {
    AssetFields f(json, where);
    float money = f.Float("victoryReward", asset.money);
    // If the earlier layer left 500, a -20 here is reported and 500 stays. Money and resource are
    // judged separately, so one bad value does not cost the other.
    if (money < 0) {
        f.Report("\"victoryReward\" must be a number of 0 or more; using " + std::to_string(int(asset.money)) + ".");
        money = asset.money;
    }
    int resource = f.Int("victoryResource", asset.resource);
    if (resource < 0) {
        f.Report("\"victoryResource\" must be 0 or more; using " + std::to_string(asset.resource) + ".");
        resource = asset.resource;
    }
    asset.money = money;
    asset.resource = resource;
}

}  // namespace

void LoadTutorial(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto asset = std::make_unique<TutorialRewardSO>();
    asset->name = "main";
    ReadRewards(BuiltInDataFile(kFile), BuiltInName(kFile), *asset);
    if (auto json = ReadDataFile(dataDir, kFile)) ReadRewards(*json, kFile, *asset);
    db.Add(std::move(asset));
}

}  // namespace content
