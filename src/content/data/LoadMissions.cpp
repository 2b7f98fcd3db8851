#include "content/data/LoadMissions.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "game/meta/MissionSO.h"
#include "game/meta/MissionTrigger.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace content {
namespace {

constexpr const char* kBuiltIn = R"({"missions": [
  {"Key": "spawn_5", "TriggerKey": "Spawn", "Description": "Buy 5 eggs", "Goal": 5, "Reward": 100},
  {"Key": "merge_5", "TriggerKey": "Merge", "Description": "Merge 5 eggs", "Goal": 5, "Reward": 150},
  {"Key": "break_3", "TriggerKey": "Break", "Description": "Hatch 3 creatures on your base", "Goal": 3, "Reward": 150},
  {"Key": "kill_10", "TriggerKey": "Kill", "Description": "Defeat 10 enemies", "Goal": 10, "Reward": 200},
  {"Key": "tap_3", "TriggerKey": "Tap", "Description": "Speed up the battle 3 times", "Goal": 3, "Reward": 150},
  {"Key": "upgrade_1", "TriggerKey": "Upgrade", "Description": "Upgrade a slot", "Goal": 1, "Reward": 250},
  {"Key": "hero_1", "TriggerKey": "Hero", "Description": "Reach a new egg level", "Goal": 1, "Reward": 300},
  {"Key": "damage_25", "TriggerKey": "Damage", "Description": "Hit the enemy base 25 times", "Goal": 25, "Reward": 300},
  {"Key": "earn_2000", "TriggerKey": "Earn", "Description": "Earn 2000 in battle", "Goal": 2000, "Reward": 400},
  {"Key": "sacrifice_15", "TriggerKey": "Sacrifice", "Description": "Send 15 creatures to fall in battle", "Goal": 15, "Reward": 250}
]})";

std::unique_ptr<MissionSO> ReadMission(const AssetFields& f) {
    auto m = std::make_unique<MissionSO>();
    m->Key = f.String("Key", "");
    m->name = m->Key;
    m->TriggerKey = f.String("TriggerKey", "");
    m->Description = f.String("Description", "");
    m->DescriptionTr = f.String("DescriptionTr", "");
    m->Goal = f.Int("Goal", 1);
    m->Reward = f.Int("Reward", 0);
    if (m->Goal < 1) {
        f.Report("\"Goal\" below 1 counts as 1.");
        m->Goal = 1;
    }
    if (m->Reward < 0) {
        f.Report("a negative \"Reward\" counts as 0.");
        m->Reward = 0;
    }
    if (!MissionTrigger::Find(m->TriggerKey))
        f.Report("\"TriggerKey\" \"" + m->TriggerKey +
                 "\" is reported by nothing; the mission can never advance.");
    return m;
}

bool AddMissions(hf::AssetDatabase& db, const hf::Json& list, const std::string& source) {
    std::set<std::string> keys;
    for (size_t i = 0; i < list.size(); ++i) {
        AssetFields f(list[i], source + ": missions[" + std::to_string(i) + "]");
        auto m = ReadMission(f);
        if (m->Key.empty()) {
            f.Report("a mission needs a \"Key\"; skipped.");
            continue;
        }
        if (!keys.insert(m->Key).second) {
            f.Report("a second mission \"" + m->Key + "\"; skipped (its saved progress would be shared).");
            continue;
        }
        db.Add(std::move(m));
    }
    return !keys.empty();
}

}  // namespace

void LoadMissions(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    if (auto json = ReadDataFile(dataDir, "missions.json"))
        if (const hf::Json* list = TopLevelArray(*json, "missions.json", "missions")) {
            if (AddMissions(db, *list, "missions.json")) return;
            hf::Log::Info("missions.json holds no usable mission; using built-in defaults.");
        }
    auto builtIn = hf::ParseJson(kBuiltIn, "built-in missions", nullptr);
    AddMissions(db, (*builtIn)["missions"], "built-in missions");
}

}  // namespace content
