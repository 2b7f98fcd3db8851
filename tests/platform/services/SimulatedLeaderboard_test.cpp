/*
 * Checks a generated leaderboard and the popup that animates the player's rank. The field of
 * rivals follows from the seed, and the player's rank is worked out from the score held in the
 * board's data. Show starts a movement from the last shown rank to the current one, Update
 * advances it, and the finish is announced once. The preference store carries the last shown rank
 * over to a new board.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/SimulatedLeaderboard.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace hf {
namespace {

// Reduces the field to names and scores, so two boards can be compared with the plain equality of
// pairs and vectors.
std::vector<std::pair<std::string, int32_t>> Field(const SimulatedLeaderboard& board) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const auto& e : board.field()) out.emplace_back(e.name, e.score);
    return out;
}

TEST(SimulatedLeaderboard, TheSameSeedGivesTheSameBoard) {
    // Separate stores make sure that equal boards come from the seed and not from shared saved
    // data.
    MemoryPreferenceStore a, b, c;
    SimulatedLeaderboard first(a), second(b), other(c, {.seed = 99});
    ASSERT_EQ(first.field().size(), 200u);
    EXPECT_EQ(Field(first), Field(second));
    EXPECT_NE(Field(first), Field(other));
    EXPECT_EQ(first.field().front().score, 150);
    // Scores never rise down the list, though neighbours may tie, and ranks count up from 1
    // without gaps.
    for (size_t i = 1; i < first.field().size(); ++i) {
        EXPECT_GE(first.field()[i - 1].score, first.field()[i].score);
        EXPECT_EQ(first.field()[i].rank, int(i) + 1);
    }
}

TEST(SimulatedLeaderboard, ThePlayerClimbsWithTheScoreAndIsRankedAmongNeighbours) {
    MemoryPreferenceStore store;
    SimulatedLeaderboard board(store);
    board.data().playerName = "Ada";
    board.data().playerScore = 0;
    const int low = board.PlayerRank();
    board.data().playerScore = 40;
    const int mid = board.PlayerRank();
    // This is above the best rival score of 150, so the player must come first. A better place is
    // a smaller number, hence the less-than check below.
    board.data().playerScore = 1000;
    EXPECT_LT(mid, low);
    EXPECT_EQ(board.PlayerRank(), 1);

    board.data().playerScore = 40;
    // Three above, the player and three below make seven entries, with the player at index 3 and
    // ranks running from mid - 3 to mid + 3.
    auto entries = board.EntriesAroundPlayer(3, 3);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_TRUE(entries[3].isPlayer);
    EXPECT_EQ(entries[3].name, "Ada");
    EXPECT_EQ(entries[3].rank, mid);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].rank, mid - 3 + int(i));
        if (i < 3) {
            EXPECT_GT(entries[i].score, 40);
        } else if (i > 3) {
            EXPECT_LE(entries[i].score, 40) << "equal scores rank the player first";
        }
    }

    board.data().playerScore = 1000;
    // At rank 1 the three places above do not exist and are not made up from below: the player and
    // two others remain.
    entries = board.EntriesAroundPlayer(3, 2);
    ASSERT_EQ(entries.size(), 3u) << "nobody above the top";
    EXPECT_TRUE(entries[0].isPlayer);
    EXPECT_EQ(entries[1].rank, 2);
}

TEST(SimulatedLeaderboard, ThePopupMovesFromTheLastShownRankAndFinishesOnce) {
    MemoryPreferenceStore store;
    SimulatedLeaderboard board(store, {.animationSeconds = 1.0f});
    int finished = 0, completed = 0;
    board.animationFinished.Connect([&] { ++finished; });

    board.data().playerScore = 0;
    board.Show([&] { ++completed; });
    const float start = board.DisplayedRank();
    // Nine steps of 0.1 seconds stay short of the one second animation, and the tenth completes
    // it.
    for (int i = 0; i < 9; ++i) board.Update(0.1f);
    EXPECT_EQ(finished, 0);
    board.Update(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(board.DisplayedRank(), start) << "the first showing has nowhere to move from";

    board.data().playerScore = 60;
    board.Show();
    // The new score changes the target rank, but the display still starts from the rank shown
    // before.
    EXPECT_FLOAT_EQ(board.DisplayedRank(), start);
    board.Update(0.5f);
    EXPECT_LT(board.DisplayedRank(), start);
    EXPECT_GT(board.DisplayedRank(), float(board.PlayerRank()));
    board.Update(0.5f);
    EXPECT_FLOAT_EQ(board.DisplayedRank(), float(board.PlayerRank()));
    EXPECT_EQ(finished, 2);
    // The completion callback belonged to the first showing and must not carry over to the second,
    // which passed none.
    EXPECT_EQ(completed, 1);
    for (int i = 0; i < 10; ++i) board.Update(0.1f);
    EXPECT_EQ(finished, 2);

    // A new board on the same store finds the rank already shown for a score of 60, so there is no
    // movement left to animate.
    SimulatedLeaderboard restarted(store, {.animationSeconds = 1.0f});
    restarted.data().playerScore = 60;
    restarted.Show();
    EXPECT_FLOAT_EQ(restarted.DisplayedRank(), float(restarted.PlayerRank())) << "the last rank is remembered";
}

TEST(SimulatedLeaderboard, HidingCutsTheAnimationWithoutNotifications) {
    MemoryPreferenceStore store;
    SimulatedLeaderboard board(store, {.animationSeconds = 1.0f});
    int finished = 0, completed = 0;
    board.animationFinished.Connect([&] { ++finished; });
    board.Show([&] { ++completed; });
    board.Update(0.5f);
    // Hiding halfway discards the pending finish, so the full second that follows triggers neither
    // the signal nor the callback.
    board.Hide();
    EXPECT_FALSE(board.shown());
    board.Update(1.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace hf
