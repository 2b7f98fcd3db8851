/*
 * Turns the creature lists into one stats asset for each side and egg level. Values are layered:
 * class defaults first, then the embedded file, then the file on disk, and a field that is absent
 * or refused keeps what the layer below gave. Lookup prefers the asset in the current engine and
 * otherwise uses the built-in table, so it has an answer even before loading.
 */
#include "content/data/LoadCreatures.h"

#include <algorithm>
#include <array>
#include <memory>

#include "content/data/AssetFields.h"
#include "content/data/CreatureStats.h"
#include "content/data/Loaders.h"
#include "content/prefabs/Prefabs.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace content {
namespace {

constexpr const char* kFile = "creatures.json";

const char* SideName(Alliance side) { return side == Alliance::Player ? "player" : "enemy"; }

/// A number at least `min` (strictly above it when `strict`); else reported and the fallback kept.
void Positive(const AssetFields& f, const char* field, float& value, float min, bool strict) {
    // The present value doubles as the fallback, so an absent field simply reads back what is
    // already there.
    float v = f.Float(field, value);
    if (strict ? v > min : v >= min) {
        value = v;
        return;
    }
    f.Report(std::string("\"") + field + "\" must be " + (strict ? "above " : "at least ") + std::to_string(min) +
             "; using " + std::to_string(value) + ".");
}

// `s` arrives holding the values to fall back on and leaves with the usable fields replaced. Name,
// side and level number are not read here; the caller must have set them.
CreatureStats Read(const AssetFields& f, CreatureStats s) {
    s.displayName = f.String("name", s.displayName);
    s.displayNameTr = f.String("nameTr", s.displayNameTr);
    s.icon = f.String("icon", s.icon);
    if (f.Has("color")) {
        std::string text = f.String("color", "");
        // ParseColor leaves the colour untouched when it fails, so the inherited one survives a
        // bad text.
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
    // Compared only after both times are read, since a file may change just one of them. With
    // "attackTime" 0.3 and an inherited hit time of 0.4, the blow would land after the clip ends,
    // so it moves to 0.15.
    if (s.hitTime >= s.attackTime) {
        f.Report("\"hitTime\" must come before the end of the attack; using half of \"attackTime\".");
        s.hitTime = s.attackTime * 0.5f;
    }
    return s;
}

/// Entry `level` of the `side` list read over `s`.
CreatureStats ReadLevel(const hf::Json& entry, const std::string& source, Alliance side, int level, CreatureStats s) {
    AssetFields f(entry, source + ": " + SideName(side) + "[" + std::to_string(level) + "]");
    // The position in the list decides the level and "level" is only checked against it: an entry
    // at index 2 that says 5 is reported and still read as level 2.
    if (f.Has("level") && f.Int("level", level) != level)
        f.Report("\"level\" should be " + std::to_string(level) + " (entries are in level order); read as level " +
                 std::to_string(level) + ".");
    return Read(f, s);
}

// The shipped creatures, which a file on disk is read over: [side][level].
using CreatureTable = std::array<std::array<CreatureStats, kEggLevels>, 2>;
// Built on first use and kept for the whole run. The numeric value of the side picks the row, so
// the two sides must be 0 and 1.
const CreatureTable& BuiltInCreatures() {
    static const auto table = [] {
        CreatureTable t;
        for (Alliance side : {Alliance::Player, Alliance::Enemy}) {
            const hf::Json* list = BuiltInArray(kFile, SideName(side));
            for (int level = 0; level < kEggLevels; ++level) {
                CreatureStats& s = t[size_t(side)][size_t(level)];
                // Identity is set before the entry is read, so a level with no embedded entry
                // still has its proper name, with class defaults for the rest.
                s.name = CreatureStats::AssetName(side, level);
                s.side = side;
                s.level = level;
                if (list && size_t(level) < list->size())
                    s = ReadLevel((*list)[size_t(level)], BuiltInName(kFile), side, level, s);
            }
        }
        return t;
    }();
    return table;
}

void LoadSide(hf::AssetDatabase& db, const hf::Json* file, Alliance side) {
    const char* member = SideName(side);
    const hf::Json* list = file ? TopLevelArray(*file, kFile, member) : nullptr;
    // Said only when the file was read but its list is unusable; ReadDataFile has already logged a
    // file that failed.
    if (file && !list) hf::Log::Info(std::string("creatures.json has no \"") + member + "\" list; using built-in creatures.");
    for (int level = 0; level < kEggLevels; ++level) {
        CreatureStats s = BuiltInCreatures()[size_t(side)][size_t(level)];
        if (list && size_t(level) < list->size())
            s = ReadLevel((*list)[size_t(level)], kFile, side, level, s);
        else if (list)
            hf::Log::Info(std::string("creatures.json: ") + member + " has no level " + std::to_string(level) +
                          "; using the built-in creature.");
        // Runs for every level whatever the file held, so the database gets a full set for each
        // side.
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
    auto json = ReadDataFile(dataDir, kFile);
    // Points into the local `json`, which outlives both calls below.
    const hf::Json* file = json ? &*json : nullptr;
    LoadSide(db, file, Alliance::Player);
    LoadSide(db, file, Alliance::Enemy);
}

const CreatureStats& FindCreatureStats(Alliance side, int level) {
    // A level below 0 becomes 0 and one past the end becomes the highest, which also keeps the
    // array index below in range.
    level = std::clamp(level, 0, kEggLevels - 1);
    if (hf::Engine* e = hf::Engine::TryCurrent())
        if (const CreatureStats* s = e->assets().Find<CreatureStats>(CreatureStats::AssetName(side, level))) return *s;
    // Reached when there is no current engine or its database has no such asset.
    return BuiltInCreatures()[size_t(side)][size_t(level)];
}

}  // namespace content
