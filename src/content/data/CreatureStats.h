#pragma once
// The stats and look of one creature kind: one per side and egg level, from assets/data/creatures.json.
#include <string>

#include "game/battle/Alliance.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Math.h"

namespace content {

class CreatureStats : public hf::Asset {
public:
    Alliance side = Alliance::Player;
    int level = 0;
    std::string displayName;  ///< the creature's Name
    std::string displayNameTr;  ///< the name shown on Turkish devices; empty: displayName
    std::string icon;         ///< icon glyph name drawn on the body
    hf::Color color = hf::Color::White();
    float health = 10;
    float damage = 10;
    float speed = 1;               ///< world units per second at game speed 1
    float attackRange = 0.8f;      ///< world units
    float baseAttackRange = 0.4f;  ///< world units
    float radius = 0.3f;           ///< capsule radius, world units
    float height = 1;              ///< capsule height tip to tip, world units
    float attackTime = 0.8f;       ///< seconds of the attack clip at speed 1
    float hitTime = 0.4f;          ///< seconds into the attack clip where the blow lands

    /// The asset name of a side and level: "player/3", "enemy/0".
    static std::string AssetName(Alliance side, int level);
};

/// The stats of `side` at `level` (clamped to the egg levels): the loaded asset, or the built-in one.
const CreatureStats& FindCreatureStats(Alliance side, int level);

}  // namespace content
