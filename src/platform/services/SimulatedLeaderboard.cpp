/*
 * Builds a sorted field of generated players once, then works out the player's place from the
 * current score on each request, so the player is never stored in the field. Show, Update and Hide
 * drive an eased move from an old rank to the current one. The rank reached is saved in the
 * preference store when the animation ends, which gives a later Show its starting point.
 */
#include "platform/services/SimulatedLeaderboard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Random.h"
#include "platform/storage/PreferenceStore.h"

namespace hf {
namespace {

constexpr const char* kLastShownRankKey = "Leaderboard.LastShownRank";

constexpr const char* kFirst[] = {"Bold",  "Swift", "Mighty", "Sly",    "Brave", "Lucky", "Iron",  "Red",
                                  "Quiet", "Wild",  "Happy",  "Sneaky", "Grand", "Tiny",  "Golden", "Frosty"};
constexpr const char* kSecond[] = {"Fox",   "Bear",   "Hawk",  "Wolf",  "Egg",    "Knight", "Dragon", "Otter",
                                   "Goose", "Badger", "Tiger", "Mole",  "Falcon", "Yak",    "Lynx",   "Pigeon"};

// Names and scores draw from the same generator, so adding or reordering a draw changes the whole
// field for a given seed.
std::string GeneratedName(Random& random) {
    std::string name = kFirst[random.Range(0, int(std::size(kFirst)))];
    name += kSecond[random.Range(0, int(std::size(kSecond)))];
    if (random.Value() < 0.5f) name += std::to_string(random.Range(1, 100));
    return name;
}

}  // namespace

SimulatedLeaderboard::SimulatedLeaderboard(PreferenceStore& store, SimulatedLeaderboardSettings settings)
    : store_(store), settings_(settings) {
    settings_.players = std::max(0, settings_.players);
    settings_.topScore = std::max<int32_t>(0, settings_.topScore);
    // The negated test also catches NaN, which a plain "< 0" would let through.
    if (!(settings_.animationSeconds >= 0)) settings_.animationSeconds = 0;
    // A private generator: the field must not depend on, or disturb, the game's own random sequence.
    Random random(settings_.seed);
    field_.reserve(size_t(settings_.players));
    for (int i = 0; i < settings_.players; ++i) {
        // Skewed towards low scores, as real boards are: few players near the top.
        float u = random.Value();
        // With topScore 150, a draw of 0.5 gives a score of 49 rather than 75.
        auto score = int32_t(std::lround(double(settings_.topScore) * std::pow(double(u), 1.6)));
        field_.push_back({0, GeneratedName(random), score, false});
    }
    // Guarantees that the top score is present, which the draws alone do not. It must come before
    // the sort, or the order PlayersAbove relies on could break.
    if (!field_.empty()) field_.front().score = settings_.topScore;
    std::sort(field_.begin(), field_.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
        return a.score != b.score ? a.score > b.score : a.name < b.name;
    });
    for (size_t i = 0; i < field_.size(); ++i) field_[i].rank = int(i) + 1;
}

int SimulatedLeaderboard::PlayersAbove() const {
    // A binary search, valid because the field is sorted by falling score. With scores 150, 90,
    // 90, 40 and the player on 90, one entry is above, so the rank is 2.
    auto it = std::partition_point(field_.begin(), field_.end(),
                                   [&](const LeaderboardEntry& e) { return e.score > data_.playerScore; });
    return int(it - field_.begin());
}

int SimulatedLeaderboard::PlayerRank() const { return PlayersAbove() + 1; }

std::vector<LeaderboardEntry> SimulatedLeaderboard::EntriesAroundPlayer(int above, int below) const {
    const int p = PlayersAbove();
    // With p = 3, above = 2 and below = 2 in a long enough field, the result is indexes 1 and 2,
    // the player at rank 4, then indexes 3 and 4 as ranks 5 and 6.
    const int first = std::max(0, p - std::max(0, above));
    const int last = std::min(int(field_.size()), p + std::max(0, below));  // exclusive
    std::vector<LeaderboardEntry> out;
    out.reserve(size_t(last - first + 1));
    for (int i = first; i < p; ++i) out.push_back(field_[size_t(i)]);
    out.push_back({p + 1, data_.playerName, data_.playerScore, true});
    for (int i = p; i < last; ++i) {
        out.push_back(field_[size_t(i)]);
        out.back().rank = i + 2;  // pushed down one place by the player
    }
    return out;
}

void SimulatedLeaderboard::Show(std::function<void()> onComplete) {
    // Read before the animation fields change, because DisplayedRank computes from them.
    float from = animating_ ? DisplayedRank()
                 : store_.HasKey(kLastShownRankKey) ? float(store_.GetInt(kLastShownRankKey))
                                                    : float(PlayerRank());
    shown_ = true;
    animating_ = true;
    fromRank_ = from;
    toRank_ = float(PlayerRank());
    elapsed_ = 0;
    onComplete_ = std::move(onComplete);
}

void SimulatedLeaderboard::Hide() {
    shown_ = false;
    animating_ = false;
    onComplete_ = nullptr;
}

float SimulatedLeaderboard::DisplayedRank() const {
    if (!animating_) return shown_ ? toRank_ : float(PlayerRank());
    double t = settings_.animationSeconds > 0 ? std::min(1.0, elapsed_ / settings_.animationSeconds) : 1.0;
    // Cubic ease-out: halfway through the time, eased is 1 - 0.125 = 0.875, so a move from rank 10
    // to rank 2 already shows 3.
    double eased = 1.0 - std::pow(1.0 - t, 3.0);
    return float(fromRank_ + (toRank_ - fromRank_) * eased);
}

void SimulatedLeaderboard::Update(float unscaledDt) {
    if (!animating_) return;
    elapsed_ += std::max(0.0f, unscaledDt);
    if (elapsed_ < settings_.animationSeconds) return;
    animating_ = false;
    store_.SetInt(kLastShownRankKey, int32_t(toRank_));
    // Taken out before anything is notified, so a listener that calls Show again keeps its new
    // callback.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    animationFinished.Emit();
    if (done) done();
}

}  // namespace hf
