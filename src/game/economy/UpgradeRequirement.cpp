/*
 * Looks up the level a purchase demands of another upgrade and compares it with that upgrade's
 * level.
 */
#include "game/economy/UpgradeRequirement.h"

#include "game/economy/Upgrade.h"

namespace ZarnokGame::UpgradeSystem {

bool UpgradeRequirement::Evaluate(int currentLevel) const {
    int required = 0;
    // With couples (1, 0), (5, 3), (10, 6), level 7 matches the first two and the second wins: 3
    // is required.
    for (const LevelCouple& c : levels)
        if (currentLevel >= c.Item1) required = c.Item2;
    int have = upgrade ? upgrade->level : 0;
    return have >= required;
}

int UpgradeRequirement::GetItem2(int level) const {
    int item = 0;
    for (const LevelCouple& c : levels)
        if (c.Item1 <= level) item = c.Item2;
    return item;
}

int UpgradeRequirement::GetItem1(int level) const {
    int item = 0;
    // The same couples read backwards: level 4 reaches Item2 = 3 but not 6, so this gives 5.
    for (const LevelCouple& c : levels)
        if (c.Item2 <= level) item = c.Item1;
    return item;
}

}  // namespace ZarnokGame::UpgradeSystem
