#pragma once
// The simulated leaderboard: ranks the player among generated names and shows a pop-up in which the
// player's rank moves to where it now stands.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace hf {

struct LeaderboardEntry {
    int rank = 0;  ///< from 1
    std::string name;
    int32_t score = 0;
    bool isPlayer = false;
};

/// The player's side of the board, written by the game.
struct LeaderboardData {
    std::string playerName = "You";
    int32_t playerScore = 0;
};

class Leaderboard {
public:
    virtual ~Leaderboard() = default;

    virtual LeaderboardData& data() = 0;
    virtual const LeaderboardData& data() const = 0;

    /// The player's rank for the current score; equal scores rank the player first.
    virtual int PlayerRank() const = 0;
    /// Up to `above` entries ranked better than the player, the player, up to `below` ranked worse.
    virtual std::vector<LeaderboardEntry> EntriesAroundPlayer(int above, int below) const = 0;

    /// Opens the pop-up. Its rank animation runs in unscaled time from the rank shown last time to
    /// the current one; at its end `animationFinished` fires, then `onComplete` is called. A Show
    /// while shown starts the animation again from the rank on display (the earlier `onComplete` is
    /// dropped).
    virtual void Show(std::function<void()> onComplete = {}) = 0;
    /// Closes the pop-up; an unfinished animation ends without its notifications.
    virtual void Hide() = 0;
    virtual bool shown() const = 0;
    /// The rank the pop-up displays for the player at this moment (fractional while it moves).
    virtual float DisplayedRank() const = 0;

    /// Advances the animation. Called once per frame by the frame driver (Services::Update).
    virtual void Update(float unscaledDt) = 0;

    Signal<> animationFinished;
};

}  // namespace hf
