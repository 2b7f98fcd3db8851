/*
 * Fills the asset database with one CreatureStats per side and egg level, and looks them up again.
 * LoadCreatures reads the file once and runs LoadSide for both sides; LoadSide starts each level
 * from its BuiltIn row and lets Read lay the file's fields over it. FindCreatureStats asks the
 * current engine's database first and falls back to a table made from the same rows, so callers
 * get usable stats even before loading or without an engine. Both ends build the name with
 * AssetName, which ties storing to finding.
 */
#include "content/data/LoadCreatures.h"

#include <algorithm>
#include <array>
#include <memory>

#include "content/data/AssetFields.h"
#include "content/data/CreatureStats.h"
#include "content/data/Loaders.h"
#include "content/prefabs/Prefabs.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace content {
namespace {

struct Row {
    const char* name;
    const char* icon;
    int color;
    float health, damage, speed, radius, height;
};

// Each egg level roughly doubles the one below, so a merge (two eggs into one) is always worth it.
constexpr std::array<Row, kEggLevels> kPlayer{{
    {"Chick", "chick", 0xF7D046, 12, 4, 1.0f, 0.28f, 0.9f},
    {"Kitten", "cat", 0xF29E4C, 26, 8, 1.05f, 0.31f, 1.0f},
    {"Pup", "dog", 0xC9834F, 52, 15, 1.1f, 0.34f, 1.1f},
    {"Fox", "fox", 0xE8632B, 100, 28, 1.15f, 0.37f, 1.2f},
    {"Owl", "owl", 0x8E6CC9, 190, 52, 1.2f, 0.4f, 1.3f},
    {"Wolf", "wolf", 0x6D8FB3, 360, 95, 1.25f, 0.43f, 1.4f},
    {"Unicorn", "unicorn", 0xE889C6, 680, 175, 1.3f, 0.46f, 1.5f},
    {"Dragon", "dragon", 0x3FB27F, 1300, 320, 1.35f, 0.49f, 1.6f},
}};
// A little weaker and slower than the player's creature of the same level.
constexpr std::array<Row, kEggLevels> kEnemy{{
    {"Ghost", "ghost", 0xB9C3D6, 10, 3, 0.9f, 0.28f, 0.9f},
    {"Goblin", "goblin", 0x7FA34A, 22, 7, 0.95f, 0.31f, 1.0f},
    {"Skull", "skull", 0xD8D2C4, 46, 13, 1.0f, 0.34f, 1.1f},
    {"Ogre", "ogre", 0x8A9A5B, 90, 25, 1.0f, 0.37f, 1.2f},
    {"Monster", "monster", 0xA5445C, 170, 46, 1.05f, 0.4f, 1.3f},
    {"Robot", "robot", 0x7C8796, 330, 85, 1.05f, 0.43f, 1.4f},
    {"Wizard", "wizard", 0x5B4BA8, 620, 160, 1.1f, 0.46f, 1.5f},
    {"Dark Dragon", "dragon", 0x3A2E4F, 1200, 300, 1.1f, 0.49f, 1.6f},
}};

const char* SideName(Alliance side) { return side == Alliance::Player ? "player" : "enemy"; }

// `level` must already be in range, as it indexes the table directly. Stats that Row lacks, such
// as attackRange and hitTime, keep the defaults declared in CreatureStats.
CreatureStats BuiltIn(Alliance side, int level) {
    const Row& r = (side == Alliance::Player ? kPlayer : kEnemy)[size_t(level)];
    CreatureStats s;
    s.name = CreatureStats::AssetName(side, level);
    s.side = side;
    s.level = level;
    s.displayName = r.name;
    s.icon = r.icon;
    s.color = hf::Color::Rgb(r.color);
    s.health = r.health;
    s.damage = r.damage;
    s.speed = r.speed;
    s.radius = r.radius;
    s.height = r.height;
    return s;
}


/// A number at least `min` (strictly above it when `strict`); else reported and the fallback kept.
void Positive(const AssetFields& f, const char* field, float& value, float min, bool strict) {
    // `value` serves as its own fallback: an absent or mistyped field returns the current number,
    // which passes the test below when it already met the limit. So a mistyped field is logged
    // once, by Float.
    float v = f.Float(field, value);
    if (strict ? v > min : v >= min) {
        value = v;
        return;
    }
    f.Report(std::string("\"") + field + "\" must be " + (strict ? "above " : "at least ") + std::to_string(min) +
             "; using " + std::to_string(value) + ".");
}

CreatureStats Read(const AssetFields& f, CreatureStats s) {
    s.displayName = f.String("name", s.displayName);
    s.displayNameTr = f.String("nameTr", s.displayNameTr);
    s.icon = f.String("icon", s.icon);
    if (f.Has("color")) {
        std::string text = f.String("color", "");
        // ParseColor leaves s.color alone on failure, so the built-in colour survives a bad text.
        if (!ParseColor(text, s.color)) f.Report("\"color\" must look like #RRGGBB; using the built-in colour.");
    }
    Positive(f, "health", s.health, 0, true);
    // A creature that cannot hurt or cannot move would leave a battle that never ends.
    Positive(f, "damage", s.damage, 0, true);
    Positive(f, "speed", s.speed, 0, true);
    Positive(f, "attackRange", s.attackRange, 0, true);
    Positive(f, "baseAttackRange", s.baseAttackRange, 0, true);
    Positive(f, "radius", s.radius, 0, true);
    Positive(f, "height", s.height, 0, true);
    Positive(f, "attackTime", s.attackTime, 0, true);
    Positive(f, "hitTime", s.hitTime, 0, true);
    // Compared after both fields are read, since either may come from the file. An entry giving
    // only "attackTime" 0.3 would keep the default hitTime of 0.4, past the end of the clip, and
    // gets 0.15 instead.
    if (s.hitTime >= s.attackTime) {
        f.Report("\"hitTime\" must come before the end of the attack; using half of \"attackTime\".");
        s.hitTime = s.attackTime * 0.5f;
    }
    return s;
}

void LoadSide(hf::AssetDatabase& db, const hf::Json* file, Alliance side) {
    const char* member = SideName(side);
    // With no file the list is null and the built-in creatures are added without another message,
    // as ReadDataFile has already logged the failure.
    const hf::Json* list = file ? TopLevelArray(*file, "creatures.json", member) : nullptr;
    if (file && !list) hf::Log::Info(std::string("creatures.json has no \"") + member + "\" list; using built-in creatures.");
    // Runs over the egg levels and not over the list, so a short or missing list still leaves an
    // asset for each level.
    for (int level = 0; level < kEggLevels; ++level) {
        // Starting from the built-in creature lets an entry name just what it changes: player[1]
        // with only "health" 40 stays a Kitten with damage 8.
        CreatureStats s = BuiltIn(side, level);
        if (list && size_t(level) < list->size()) {
            AssetFields f((*list)[size_t(level)],
                          std::string("creatures.json: ") + member + "[" + std::to_string(level) + "]");
            // The position in the list decides the level; a differing "level" field is reported
            // and has no other effect.
            if (f.Has("level") && f.Int("level", level) != level)
                f.Report("\"level\" should be " + std::to_string(level) + " (entries are in level order); read as level " +
                         std::to_string(level) + ".");
            s = Read(f, s);
        } else if (list) {
            hf::Log::Info(std::string("creatures.json: ") + member + " has no level " + std::to_string(level) +
                          "; using the built-in creature.");
        }
        db.Add(std::make_unique<CreatureStats>(s));
    }
    if (list && list->size() > size_t(kEggLevels))
        hf::Log::Info(std::string("creatures.json: ") + member + " has more entries than egg levels; extra ignored.");
}

}  // namespace

std::string CreatureStats::AssetName(Alliance side, int level) {
    return std::string(SideName(side)) + "/" + std::to_string(level);
}

void LoadCreatures(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto json = ReadDataFile(dataDir, "creatures.json");
    const hf::Json* file = json ? &*json : nullptr;
    LoadSide(db, file, Alliance::Player);
    LoadSide(db, file, Alliance::Enemy);
}

const CreatureStats& FindCreatureStats(Alliance side, int level) {
    // Clamped before the name is made, so level -1 finds the creature of level 0, and the table
    // index below stays in range.
    level = std::clamp(level, 0, kEggLevels - 1);
    if (hf::Engine* e = hf::Engine::TryCurrent())
        if (const CreatureStats* s = e->assets().Find<CreatureStats>(CreatureStats::AssetName(side, level))) return *s;
    // Built on the first call that needs it and kept until the program ends, so the returned
    // reference stays valid. Nothing is logged on this path.
    static const auto builtIn = [] {
        std::array<std::array<CreatureStats, kEggLevels>, 2> t;
        for (int l = 0; l < kEggLevels; ++l) {
            t[0][size_t(l)] = BuiltIn(Alliance::Player, l);
            t[1][size_t(l)] = BuiltIn(Alliance::Enemy, l);
        }
        return t;
    }();
    return builtIn[side == Alliance::Player ? 0 : 1][size_t(level)];
}

}  // namespace content
