#pragma once
// Desktop leaderboard: a fixed field of generated players (the same on every run for the same
// seed) whose scores spread from `topScore` down to 0, with the player placed among them by score.
// Key of its own: "Leaderboard.LastShownRank" (the rank at the end of the last animation).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/Leaderboard.h"

namespace hf {

class PreferenceStore;

struct SimulatedLeaderboardSettings {
    uint64_t seed = 20260101;
    int players = 200;              ///< generated players, >= 0
    int32_t topScore = 150;         ///< the best generated score
    float animationSeconds = 2.0f;  ///< rank animation, unscaled seconds
};

class SimulatedLeaderboard final : public Leaderboard {
public:
    /// The store must outlive this object.
    explicit SimulatedLeaderboard(PreferenceStore& store, SimulatedLeaderboardSettings settings = {});

    LeaderboardData& data() override { return data_; }
    const LeaderboardData& data() const override { return data_; }
    int PlayerRank() const override;
    std::vector<LeaderboardEntry> EntriesAroundPlayer(int above, int below) const override;
    void Show(std::function<void()> onComplete = {}) override;
    void Hide() override;
    bool shown() const override { return shown_; }
    float DisplayedRank() const override;
    void Update(float unscaledDt) override;

    /// The generated players, best first.
    const std::vector<LeaderboardEntry>& field() const { return field_; }

private:
    int PlayersAbove() const;

    PreferenceStore& store_;
    SimulatedLeaderboardSettings settings_;
    LeaderboardData data_;
    std::vector<LeaderboardEntry> field_;  // ranks are positions among the generated players only
    bool shown_ = false;
    bool animating_ = false;
    float fromRank_ = 0, toRank_ = 0;
    double elapsed_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace hf
