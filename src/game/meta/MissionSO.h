#pragma once
// One mission: an authored goal (a trigger word, a goal, a money reward) and its run-time state,
// which lives in the asset and is restored from the saved record.
#include <string>

#include "game/meta/MissionSave.h"
#include "platform/core/AssetDatabase.h"

class MissionSO : public hf::Asset {
public:
    // ---- definition
    std::string Key;
    /// The trigger word that advances it (exact, case-sensitive).
    std::string TriggerKey;
    std::string Description;
    /// The description on a Turkish device; empty shows `Description`.
    std::string DescriptionTr;
    int Goal = 1;
    /// Money paid on claim.
    int Reward = 0;

    // ---- state
    /// Accumulated amount; not capped at Goal.
    int Progress = 0;
    bool Completed = false;
    bool Claimed = false;

    MissionSave OnSave() const { return {Key, Progress, Completed, Claimed}; }
    /// Copies the state (the record's key is not looked at).
    void OnLoad(const MissionSave& data) {
        Progress = data.Progress;
        Completed = data.Completed;
        Claimed = data.Claimed;
    }
};
