/*
 * Builds the single tutorial reward asset, "main", and hands it to the database. The built-in
 * amounts go in first and are replaced by checked values from the data file when it can be read,
 * so exactly one complete asset is added either way.
 */
#include "content/data/LoadTutorial.h"

#include <cmath>
#include <memory>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "game/tutorial/TutorialRewardSO.h"
#include "platform/core/AssetDatabase.h"

namespace content {
namespace {

constexpr const char* kFile = "tutorial.json";
constexpr float kBuiltInMoney = 500;
// The first structure of the village plan takes 64 blocks; a fresh install holds 34.
constexpr int kBuiltInResource = 40;

}  // namespace

void LoadTutorial(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto asset = std::make_unique<TutorialRewardSO>();
    asset->name = "main";
    asset->money = kBuiltInMoney;
    asset->resource = kBuiltInResource;
    if (auto json = ReadDataFile(dataDir, kFile)) {
        AssetFields f(*json, kFile);
        float money = f.Float("victoryReward", kBuiltInMoney);
        // The finite test is needed besides the sign test: NaN < 0 is false, so NaN would
        // otherwise pass.
        if (!std::isfinite(money) || money < 0) {
            // The cast to int makes the message read "500" rather than "500.000000".
            f.Report("\"victoryReward\" must be a number of 0 or more; using " + std::to_string(int(kBuiltInMoney)) + ".");
            money = kBuiltInMoney;
        }
        int resource = f.Int("victoryResource", kBuiltInResource);
        if (resource < 0) {
            f.Report("\"victoryResource\" must be 0 or more; using " + std::to_string(kBuiltInResource) + ".");
            resource = kBuiltInResource;
        }
        asset->money = money;
        asset->resource = resource;
    }
    db.Add(std::move(asset));
}

}  // namespace content
