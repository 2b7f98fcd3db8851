/*
 * Turns an upgrade's level into a value on a straight line between two bounds.
 */
#include "game/economy/Upgrade.h"

#include <algorithm>

namespace ZarnokGame::UpgradeSystem {

namespace {
float Map(float value, float fromSource, float toSource, float fromTarget, float toTarget) {
    if (toSource == fromSource) return toTarget;  // a one-level range: its only level is the top
    // Level 5 of 1 to 20 onto [1, 3]: 4 / 19 * 2 + 1, about 1.42.
    return (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget;
}
}  // namespace

float Upgrade::Evaluate(float from, float to) const {
    if (infinite) return float(level);
    return Map(float(level), 1.0f, float(maxLevel), from, to);
}

float Upgrade::Evaluate(float from, float to, float max) const {
    float v = Map(float(level), 1.0f, max, from, to);
    // Ordering the bounds keeps clamp valid when the value falls with the level (from > to).
    return std::clamp(v, std::min(from, to), std::max(from, to));
}

}  // namespace ZarnokGame::UpgradeSystem
