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
constexpr float kBuiltInReward = 500;

}  // namespace

void LoadTutorial(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    float reward = kBuiltInReward;
    if (auto json = ReadDataFile(dataDir, kFile)) {
        AssetFields f(*json, kFile);
        reward = f.Float("victoryReward", kBuiltInReward);
        if (!std::isfinite(reward) || reward < 0) {
            f.Report("\"victoryReward\" must be a number of 0 or more; using " + std::to_string(int(kBuiltInReward)) + ".");
            reward = kBuiltInReward;
        }
    }
    auto asset = std::make_unique<TutorialRewardSO>();
    asset->name = "main";
    asset->money = reward;
    db.Add(std::move(asset));
}

}  // namespace content
