/*
 * Builds one asset for each level scene plus one that says how levels change on repeated passes.
 * Entries from disk are read over the embedded ones, and unlike a fixed table the number of levels
 * follows the longer of the two lists. Lookup copies the scene's entry and applies the repeat to
 * the copy, so the stored assets keep their first-pass values.
 */
#include "content/data/LoadLevels.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "content/prefabs/Prefabs.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace content {
namespace {

constexpr const char* kFile = "levels.json";

// Reads `field` over `value` when it is above 0, else says so and keeps `value`.
void ReadPositive(const AssetFields& f, const char* field, const char* unit, float& value) {
    // An absent field comes back as the present value, so it passes without a message as long as
    // that value is above 0.
    if (float v = f.Float(field, value); v > 0)
        value = v;
    else
        f.Report(std::string("\"") + field + "\" must be above 0" + unit + "; using " + std::to_string(value) + ".");
}

LevelSpec Read(const AssetFields& f, LevelSpec s) {
    ReadPositive(f, "enemyHealth", "", s.enemyHealth);
    ReadPositive(f, "spawnRate", " seconds", s.spawnRate);
    if (const hf::Json* eggs = f.Array("enemyEggs")) {
        std::vector<int> levels;
        for (const hf::Json& e : *eggs)
            if (auto l = AsInt(e); l && *l >= 0 && *l < kEggLevels) levels.push_back(*l);
        // The list is taken whole or not at all. From [0, -1, 2] only two of three entries
        // survive, the sizes differ, and the inherited eggs stay. An empty list is refused too, as
        // the enemy would have nothing to draw from.
        if (!levels.empty() && levels.size() == eggs->size())
            s.enemyEggs = std::move(levels);
        else
            f.Report("\"enemyEggs\" must list egg levels from 0 to " + std::to_string(kEggLevels - 1) +
                     "; using the built-in eggs.");
    }
    if (float v = f.Float("turretCost", s.turretCost); v >= 0)
        s.turretCost = v;
    else
        f.Report("\"turretCost\" must be at least 0; using " + std::to_string(s.turretCost) + ".");
    // The defeat screen pays in ten equal coins.
    if (int v = f.Int("consolation", s.consolation); v >= 0 && v % 10 == 0)
        s.consolation = v;
    else
        f.Report("\"consolation\" must be a multiple of 10 from 0; using " + std::to_string(s.consolation) + ".");
    return s;
}

LevelSpec ReadLevel(const hf::Json& entry, const std::string& source, int index, LevelSpec s) {
    AssetFields f(entry, source + ": levels[" + std::to_string(index) + "]");
    // The index counts from 0 and levels from 1, so the entry at index 0 must say level 1.
    if (f.Has("level") && f.Int("level", index + 1) != index + 1)
        f.Report("\"level\" should be " + std::to_string(index + 1) + " (entries are in play order); read as level " +
                 std::to_string(index + 1) + ".");
    return Read(f, s);
}

LevelRepeat ReadRepeat(const AssetFields& f, LevelRepeat r) {
    // These are steps added per pass and may be negative: a negative "spawnRate" makes the enemy's
    // eggs come faster. FindLevelSpec bounds the sums, so no limit is set here.
    r.enemyHealth = f.Float("enemyHealth", r.enemyHealth);
    r.spawnRate = f.Float("spawnRate", r.spawnRate);
    r.enemyEggLevels = f.Int("enemyEggLevels", r.enemyEggLevels);
    r.turretCost = f.Float("turretCost", r.turretCost);
    // Negative multiples pass as well: -20 % 10 is 0, while -25 % 10 is -5 and is refused.
    if (int v = f.Int("consolation", r.consolation); v % 10 == 0)
        r.consolation = v;
    else
        f.Report("\"consolation\" must be a multiple of 10; using " + std::to_string(r.consolation) + ".");
    // Must be above 0 because it is the floor that keeps the time between eggs positive however
    // many passes are added.
    ReadPositive(f, "minSpawnRate", " seconds", r.minSpawnRate);
    // A value of the wrong type is already named by Int and comes back as the fallback.
    if (int v = f.Int("maxPasses", r.maxPasses); v >= 0 || v == r.maxPasses)
        r.maxPasses = v;
    else
        f.Report("\"maxPasses\" must be a whole number from 0; " +
                 (r.maxPasses == LevelRepeat::kUnbounded ? std::string("the repeat stays unbounded.")
                                                         : "using " + std::to_string(r.maxPasses) + "."));
    return r;
}

// The shipped levels, which a file on disk is read over.
struct BuiltIn {
    std::vector<LevelSpec> levels;
    LevelRepeat repeat;
};

const BuiltIn& BuiltInLevels() {
    static const BuiltIn table = [] {
        BuiltIn t;
        const hf::Json& file = BuiltInDataFile(kFile);
        if (const hf::Json* list = BuiltInArray(kFile, "levels"))
            for (size_t i = 0; i < list->size(); ++i) {
                LevelSpec s;
                s.level = int(i) + 1;
                s.name = LevelSpec::AssetName(s.level);
                // `s` still holds the class defaults here, so those fill whatever the embedded
                // entry leaves out.
                t.levels.push_back(ReadLevel((*list)[i], BuiltInName(kFile), int(i), s));
            }
        // The key is looked for before it is indexed, since a const Json cannot create a missing
        // member.
        if (file.is_object() && file.contains("repeat") && file["repeat"].is_object())
            t.repeat = ReadRepeat(AssetFields(file["repeat"], BuiltInName(kFile) + ": repeat"), t.repeat);
        t.repeat.name = LevelRepeat::kAssetName;
        return t;
    }();
    return table;
}

// Gives the built-in level, or for a scene outside the embedded list a level of class defaults
// under that scene's number and name. This is what lets a disk file add levels beyond the shipped
// ones.
LevelSpec Fallback(int scene) {
    const auto& levels = BuiltInLevels().levels;
    if (scene >= 1 && size_t(scene) <= levels.size()) return levels[size_t(scene - 1)];
    LevelSpec s;
    s.level = scene;
    s.name = LevelSpec::AssetName(scene);
    return s;
}

}  // namespace

std::string LevelSpec::AssetName(int level) { return "level/" + std::to_string(level); }

void LoadLevels(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto json = ReadDataFile(dataDir, kFile);
    const hf::Json* list = json ? TopLevelArray(*json, kFile, "levels") : nullptr;
    if (json && !list) hf::Log::Info("levels.json has no \"levels\" list; using the built-in levels.");
    // With 10 built-in levels, a file of 12 gives 12 levels and a file of 8 still gives 10, the
    // last two built in.
    const size_t count = std::max(BuiltInLevels().levels.size(), list ? list->size() : 0);
    for (size_t i = 0; i < count; ++i) {
        LevelSpec s = Fallback(int(i) + 1);
        if (list && i < list->size())
            s = ReadLevel((*list)[i], kFile, int(i), s);
        else if (list)
            hf::Log::Info("levels.json has no level " + std::to_string(i + 1) + "; using the built-in level.");
        db.Add(std::make_unique<LevelSpec>(s));
    }
    // Starts from the built-in repeat and is added below in every case, so a file without "repeat"
    // keeps the shipped growth.
    LevelRepeat repeat = BuiltInLevels().repeat;
    if (json && json->is_object() && json->contains("repeat")) {
        if ((*json)["repeat"].is_object())
            repeat = ReadRepeat(AssetFields((*json)["repeat"], std::string(kFile) + ": repeat"), repeat);
        else
            hf::Log::Info("levels.json: \"repeat\" must be an object; using the built-in one.");
    }
    db.Add(std::make_unique<LevelRepeat>(repeat));
}

LevelSpec FindLevelSpec(int scene, int pass) {
    // Level and repeat begin as built-in values and are replaced separately, so one may come from
    // the database while the other does not.
    LevelSpec s = Fallback(scene);
    LevelRepeat r = BuiltInLevels().repeat;
    if (hf::Engine* e = hf::Engine::TryCurrent()) {
        if (const LevelSpec* loaded = e->assets().Find<LevelSpec>(LevelSpec::AssetName(scene))) s = *loaded;
        if (const LevelRepeat* loaded = e->assets().Find<LevelRepeat>(LevelRepeat::kAssetName)) r = *loaded;
    }
    // With a limit of 3, pass 7 counts as pass 3. The unbounded marker is -1 and must skip this
    // line, or std::min would turn every pass into -1 and the repeat would never apply.
    if (r.maxPasses != LevelRepeat::kUnbounded) pass = std::min(pass, r.maxPasses);
    // The first pass returns the entry as authored, without the bounds below: a spawn rate under
    // the minimum is raised only from pass 1 on.
    if (pass <= 0) return s;
    const float p = float(pass);
    s.enemyHealth = std::max(1.0f, s.enemyHealth + r.enemyHealth * p);
    // From 8.5 seconds with a step of -0.5, pass 3 gives 7.0; pass 20 would give -1.5 and is held
    // at the minimum.
    s.spawnRate = std::max(r.minSpawnRate, s.spawnRate + r.spawnRate * p);
    // Every egg moves by the same number of levels and stops at either end of the chain. The list
    // keeps its length, so eggs that reach the top may appear twice.
    for (int& egg : s.enemyEggs) egg = std::clamp(egg + r.enemyEggLevels * pass, 0, kEggLevels - 1);
    s.turretCost = std::max(0.0f, s.turretCost + r.turretCost * p);
    // Base and step are both multiples of 10, so the sum stays one: 100 with a step of 20 pays 160
    // on pass 3. A falling payout stops at 0.
    s.consolation = std::max(0, s.consolation + r.consolation * pass);
    return s;
}

}  // namespace content
