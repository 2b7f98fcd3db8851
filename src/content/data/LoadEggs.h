#pragma once
// assets/data/eggs.json: {"eggs": [...]}, one entry per egg level in order:
// {"level", "name", "price" (money; what a spawner slot of level + 1 charges), "color" and
// "accent" (the player's egg, "#RRGGBB"), "enemyColor" (the enemy's egg), "size" (shell width,
// world units)}. A missing or unusable field, entry or file falls back to the shipped file's, as
// built into the program. A level's egg costs about three times the one below while merging two
// of them costs only twice: merging always pays better than buying the higher egg.
#include <filesystem>
#include <string>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Math.h"

namespace content {

class EggSpec : public hf::Asset {
public:
    int level = 0;
    std::string displayName;
    float price = 0;
    hf::Color color = hf::Color::White();
    hf::Color accent = hf::Color::White();
    hf::Color enemyColor = hf::Color::White();
    float size = 0.5f;

    /// The asset name of a level: "egg/3".
    static std::string AssetName(int level);
};

void LoadEggs(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

/// The egg of `level` (clamped to the chain): the loaded asset, or the built-in one.
const EggSpec& FindEggSpec(int level);

}  // namespace content
