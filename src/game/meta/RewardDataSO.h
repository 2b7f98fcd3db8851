#pragma once
// What each day of the daily-reward streak pays: a reward kind ("coins" pays money; other kinds
// pay nothing), an icon and an amount formula in x, the day number from 1.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/AssetDatabase.h"
#include "platform/services/ExpressionEvaluator.h"

class RewardData {
public:
    RewardData() = default;
    RewardData(std::string key, std::string iconKey, std::string formula)
        : key(std::move(key)), iconKey(std::move(iconKey)), formula(std::move(formula)) {}

    std::string key;
    /// Key into the icon table; empty means "default".
    std::string iconKey;
    /// Arithmetic in x, the day number.
    std::string formula;

    /// The formula's value for `day`, truncated toward zero; 0 (logged once) for a formula that
    /// does not evaluate.
    int GetReward(int day);

private:
    std::unique_ptr<hf::ExpressionEvaluator> parser_;
    bool reported_ = false;
};

class RewardDataSO : public hf::Asset {
public:
    std::vector<RewardData> rewards;
    /// Icon key to sprite name; "default" is the fallback for an empty or unknown key.
    std::map<std::string, std::string> icons;
    /// Day blocks the pop-up shows, 1 to 7.
    int days = 7;

    /// rewards[index mod count]; nullptr without rewards.
    RewardData* GetRewardData(int index);
    /// The sprite of `iconKey` ("default" for an empty or unknown one).
    std::string Icon(const std::string& iconKey) const;
};
