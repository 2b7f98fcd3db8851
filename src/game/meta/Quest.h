#pragma once
// One quest of the chain: an authored goal reached by reports of its key, paying money once
// claimed. `current` is run-time state, restored from the preference store by the quest manager.
#include <string>
#include <vector>

#include "platform/core/AssetDatabase.h"

class Quest : public hf::Asset {
public:
    /// The trigger word that advances it (exact, case-sensitive).
    std::string key;
    /// Panel text, English and Turkish.
    std::string description;
    std::string descriptionTr;
    std::vector<std::string> tags;
    /// Money paid on the claim.
    float reward = 0;
    /// Amount needed, > 0.
    float goal = 1;
    /// Accumulated progress; not capped at goal.
    float current = 0;

    /// Adds `amount`; true when the goal is reached.
    bool Increase(float amount);
    bool IsComplete() const { return goal <= current; }
    /// The description in the device language.
    const std::string& Description() const;
};
