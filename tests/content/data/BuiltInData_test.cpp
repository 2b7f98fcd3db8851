// The data files that ship are the only copy of the game's data: the program carries them as they
// were built, and a data folder that lacks or damages one loads what shipped.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/data/CreatureStats.h"
#include "content/data/EmbeddedData.h"
#include "content/data/GameData.h"
#include "content/data/LoadEggs.h"
#include "content/data/LoadLevels.h"
#include "content/data/LoadLevels.h"
#include "content/prefabs/Prefabs.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeCapacity.h"
#include "game/economy/UpgradeEffect.h"
#include "game/economy/UpgradePrice.h"
#include "game/economy/UpgradeRequirement.h"
#include "game/framework/Setting.h"
#include "game/meta/MissionSO.h"
#include "game/meta/OfferSO.h"
#include "game/tutorial/TutorialRewardSO.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "support/Program.h"

namespace hf::test {
namespace {

using namespace ZarnokGame::UpgradeSystem;
using content::CreatureStats;
using content::EggSpec;

// The files whose loaders fall back to the shipped copy (the others leave their part empty).
const char* const kWithFallback[] = {"missions.json", "offers.json", "upgrades.json", "settings.json",
                                     "tutorial.json", "eggs.json",   "creatures.json", "levels.json"};

// Prints with six decimals (2.5 becomes "2.500000"), so two values that differ only beyond the
// sixth decimal read as equal.
std::string Str(float v) { return std::to_string(v); }

// Appends one line per asset of type T, as "kind name: values", in the order `All` returns them.
// The name is part of the line, so a missing, extra, renamed or reordered asset makes two lists
// differ even where the values agree.
template <class T, class Fn>
void Describe(const AssetDatabase& db, const char* kind, Fn line, std::vector<std::string>& out) {
    for (T* a : db.All<T>()) out.push_back(std::string(kind) + " " + a->name + ": " + line(*a));
}

// What the game reads from the files with a fallback, one line per asset, in load order.
std::vector<std::string> Contents(const AssetDatabase& db) {
    // The kinds follow each other in the fixed order of the calls below. Load order is therefore
    // compared within a kind, not between kinds. A field that no lambda here prints is not
    // compared, so a new data field needs adding to its line.
    std::vector<std::string> out;
    Describe<MissionSO>(db, "mission", [](auto& m) {
        return m.TriggerKey + " " + m.Description + " " + std::to_string(m.Goal) + " " + std::to_string(m.Reward);
    }, out);
    Describe<OfferSO>(db, "offer", [](auto& o) {
        return o.cooldownRemoteKey + " " + o.value + " " + Str(o.useTime) + " " + Str(o.offerTime) + " " + Str(o.cooldown);
    }, out);
    Describe<UpgradePrice>(db, "price", [](auto& p) { return p.equation; }, out);
    Describe<Upgrade>(db, "upgrade", [](auto& u) {
        return u.displayName + " " + u.icon + " " + u.disabledIcon + " " + std::to_string(u.maxLevel);
    }, out);
    Describe<UpgradeEffect>(db, "effect", [](auto& e) { return Str(e.from) + " " + Str(e.to); }, out);
    // The required upgrade is written by its key, or "-" when there is none. An address would
    // differ between two databases even when both hold the same data. Of the levels only the count
    // is compared.
    Describe<UpgradeRequirement>(db, "requirement", [](auto& r) {
        return (r.upgrade ? r.upgrade->key : "-") + " " + std::to_string(r.levels.size());
    }, out);
    // No values are printed, so capacities are compared by name, number and order alone.
    Describe<UpgradeCapacity>(db, "capacity", [](auto&) { return std::string(); }, out);
    Describe<Setting>(db, "setting", [](auto& s) { return std::to_string(s.state); }, out);
    Describe<TutorialRewardSO>(db, "tutorial", [](auto& t) { return Str(t.money) + " " + std::to_string(t.resource); }, out);
    Describe<EggSpec>(db, "egg", [](auto& e) { return e.displayName + " " + Str(e.price) + " " + Str(e.size); }, out);
    Describe<CreatureStats>(db, "creature", [](auto& c) {
        return c.displayName + " " + c.displayNameTr + " " + Str(c.health) + " " + Str(c.damage) + " " + Str(c.speed) +
               " " + Str(c.radius) + " " + Str(c.attackTime);
    }, out);
    Describe<content::LevelSpec>(db, "level", [](auto& l) {
        std::string eggs;
        // The egg levels are run together in order, so {1, 6} gives "16" and {6, 1} gives "61".
        for (int e : l.enemyEggs) eggs += std::to_string(e);
        return Str(l.enemyHealth) + " " + Str(l.spawnRate) + " " + eggs + " " + Str(l.turretCost) + " " +
               std::to_string(l.consolation);
    }, out);
    Describe<content::LevelRepeat>(db, "repeat", [](auto& r) {
        return Str(r.enemyHealth) + " " + Str(r.spawnRate) + " " + std::to_string(r.enemyEggLevels) + " " +
               Str(r.minSpawnRate) + " " + std::to_string(r.maxPasses);
    }, out);
    Describe<content::LevelSpec>(db, "level", [](auto& l) {
        return Str(l.enemyHealth) + " " + Str(l.spawnRate) + " " + std::to_string(l.enemyEggs.size()) + " " +
               Str(l.turretCost) + " " + std::to_string(l.consolation);
    }, out);
    Describe<content::LevelRepeat>(db, "repeat", [](auto& r) { return Str(r.enemyHealth) + " " + Str(r.minSpawnRate); }, out);
    return out;
}

// Goes from the folder to the program: each .json on disk must have a built-in copy with the same
// content.
TEST(BuiltInData, IsEveryShippedFileByteForByte) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AssetsDir() / "data")) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        auto builtIn = content::EmbeddedDataFile(entry.path().filename().string());
        // ASSERT rather than EXPECT, because the next check dereferences the optional and must not
        // run on an empty one.
        ASSERT_TRUE(builtIn.has_value()) << entry.path();
        EXPECT_EQ(*builtIn, ReadFile(entry.path())) << entry.path();
    }
    // A folder without .json files would skip every check in the loop and pass, so at least one
    // must have been compared.
    EXPECT_GT(files, 0);
    EXPECT_FALSE(content::EmbeddedDataFile("nothing.json").has_value());
}

// Loads the real folder once as the baseline, then an empty folder and a folder of cut-off files,
// and expects the same contents each time plus a log message for each file.
TEST(BuiltInData, AMissingOrDamagedFileLoadsWhatShipped) {
    // The loaders are meant to complain here. The setting is static, so it outlasts this test
    // unless the last line turns it back on.
    Log::SetStderr(false);
    AssetDatabase shipped;
    content::LoadGameData(shipped, AssetsDir() / "data");
    const std::vector<std::string> expected = Contents(shipped);

    // Each round gets its own folder, database and log capture, so nothing from the first round
    // can satisfy the second.
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged files" : "no files");
        TempDir dir;
        // The text ends inside an open array, which makes it invalid JSON on its first line; that
        // is why the message looked for below holds ":1:". Data files outside the list are absent
        // in both rounds.
        if (damaged)
            for (const char* file : kWithFallback) std::ofstream(dir.path() / file) << "{\"cut short\": [";
        // Has to exist before the load, whose messages are what the checks below search.
        LogCapture log;
        AssetDatabase db;
        content::LoadGameData(db, dir.path());
        EXPECT_EQ(Contents(db), expected);
        // For eggs.json the log must hold "eggs.json: cannot be read" in the first round and
        // "eggs.json:1:" in the second.
        for (const char* file : kWithFallback)
            EXPECT_TRUE(log.Contains(damaged ? std::string(file) + ":1:" : std::string(file) + ": cannot be read"))
                << file;  // named, with the position of the damage
    }

    // With nothing loaded, what the game looks up is what shipped too.
    for (int level = 0; level < content::kEggLevels; ++level) {
        // These lookups are given no database, unlike `shipped.Find`. The baseline must hold an
        // egg for each level from 0 to kEggLevels - 1, and below a creature for each level on both
        // sides, as the results are dereferenced directly.
        EXPECT_EQ(content::FindEggSpec(level).price, shipped.Find<EggSpec>(EggSpec::AssetName(level))->price);
        for (Alliance side : {Alliance::Player, Alliance::Enemy})
            EXPECT_EQ(content::FindCreatureStats(side, level).health,
                      shipped.Find<CreatureStats>(CreatureStats::AssetName(side, level))->health);
    }
    // Reached even when a check above fails, since they are all EXPECTs; an ASSERT would return
    // early and leave stderr off for the tests that follow.
    Log::SetStderr(true);
}

}  // namespace
}  // namespace hf::test
