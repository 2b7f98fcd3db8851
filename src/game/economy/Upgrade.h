#pragma once
// One named, levelled upgrade bought with money. The level lives in the asset while the game runs,
// so every holder of the asset sees the same level; the upgrade manager loads it from the
// preference store (key = `key`) and writes it through on every raise.
#include <string>

#include "platform/core/AssetDatabase.h"

namespace ZarnokGame::UpgradeSystem {

class Upgrade : public hf::Asset {
public:
    /// Unique; also the preference-store key of the level.
    std::string key;
    /// Shown on the button (upper-cased there).
    std::string displayName;
    /// Sprite names: while the upgrade can be bought, and while it cannot.
    std::string icon;
    std::string disabledIcon;
    /// Current level, from 1.
    int level = 1;
    int maxLevel = 20;
    /// No maximum: maxLevel is ignored.
    bool infinite = false;

    /// Maps the level linearly onto [from, to]: level 1 gives `from`, maxLevel gives `to` (not
    /// clamped). For an infinite upgrade: the level itself, whatever the arguments.
    float Evaluate(float from, float to) const;
    /// The same mapping with `max` in place of maxLevel, clamped to [from, to]; ignores `infinite`.
    float Evaluate(float from, float to, float max) const;
    /// Not infinite and level >= maxLevel.
    bool IsMaxed() const { return !infinite && level >= maxLevel; }
};

}  // namespace ZarnokGame::UpgradeSystem
