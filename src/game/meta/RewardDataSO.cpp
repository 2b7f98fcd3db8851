/*
 * Looks up what a streak day pays and how it is pictured, with a fallback for a formula that
 * fails, an index past the end and an unknown icon.
 */
#include "game/meta/RewardDataSO.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"

int RewardData::GetReward(int day) {
    if (!parser_) parser_ = std::make_unique<hf::ExpressionEvaluator>();
    // x is a variable of the formula, so names that hold an x (max, exp) keep working.
    std::string error;
    auto value = parser_->Evaluate(formula, {{"x", double(day)}}, &error);
    // Checked before the cast, since converting a double beyond int's range is undefined.
    if (!value || std::fabs(*value) > double(std::numeric_limits<int>::max())) {
        if (!reported_) hf::Log::Info("Daily reward \"" + key + "\": " + (value ? "formula out of range" : error) + "; pays 0.");
        reported_ = true;
        return 0;
    }
    return int(std::trunc(*value));
}

RewardData* RewardDataSO::GetRewardData(int index) {
    if (rewards.empty()) return nullptr;
    const int n = int(rewards.size());
    // The second modulo handles negative indexes: with 7 rewards, -1 gives 6, and 9 gives 2.
    return &rewards[size_t(((index % n) + n) % n)];
}

std::string RewardDataSO::Icon(const std::string& iconKey) const {
    auto it = icons.find(iconKey.empty() ? "default" : iconKey);
    if (it == icons.end()) it = icons.find("default");
    return it == icons.end() ? std::string() : it->second;
}
