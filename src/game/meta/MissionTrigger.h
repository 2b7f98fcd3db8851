#pragma once
// The trigger words play reports to missions and quests, declared once: reports name a constant,
// never a string. Authored data names the words by string; loaders check them with `Find`.
#include <array>
#include <optional>
#include <string_view>

class MissionTrigger {
public:
    static const MissionTrigger Merge;      ///< two eggs merged
    static const MissionTrigger Hero;       ///< a merge reached a new highest egg level
    static const MissionTrigger Spawn;      ///< an egg bought onto the board
    static const MissionTrigger Upgrade;    ///< a slot upgraded
    static const MissionTrigger Tap;        ///< a speed boost started by a tap
    static const MissionTrigger Break;      ///< an egg hatched on the player's base
    static const MissionTrigger Sacrifice;  ///< a player creature fell
    static const MissionTrigger Kill;       ///< an enemy creature fell
    static const MissionTrigger Earn;       ///< money earned in battle, by the amount
    static const MissionTrigger Damage;     ///< a hit on the enemy base

    static const std::array<MissionTrigger, 10> All;

    /// The trigger an authored word names (exact, case-sensitive), or none.
    static constexpr std::optional<MissionTrigger> Find(std::string_view word);

    /// The word as authored data spells it.
    constexpr std::string_view word() const { return word_; }
    constexpr bool operator==(const MissionTrigger& o) const { return word_ == o.word_; }

private:
    constexpr explicit MissionTrigger(std::string_view word) : word_(word) {}
    std::string_view word_;
};

inline constexpr MissionTrigger MissionTrigger::Merge{"Merge"};
inline constexpr MissionTrigger MissionTrigger::Hero{"Hero"};
inline constexpr MissionTrigger MissionTrigger::Spawn{"Spawn"};
inline constexpr MissionTrigger MissionTrigger::Upgrade{"Upgrade"};
inline constexpr MissionTrigger MissionTrigger::Tap{"Tap"};
inline constexpr MissionTrigger MissionTrigger::Break{"Break"};
inline constexpr MissionTrigger MissionTrigger::Sacrifice{"Sacrifice"};
inline constexpr MissionTrigger MissionTrigger::Kill{"Kill"};
inline constexpr MissionTrigger MissionTrigger::Earn{"Earn"};
inline constexpr MissionTrigger MissionTrigger::Damage{"Damage"};

inline constexpr std::array<MissionTrigger, 10> MissionTrigger::All{Merge, Hero,      Spawn, Upgrade, Tap,
                                                                    Break, Sacrifice, Kill,  Earn,    Damage};

constexpr std::optional<MissionTrigger> MissionTrigger::Find(std::string_view word) {
    for (const MissionTrigger& t : All)
        if (t.word_ == word) return t;
    return std::nullopt;
}
