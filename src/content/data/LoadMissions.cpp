/*
 * Builds MissionSO assets from the data file, or from the built-in list when the file gives no
 * usable mission. ReadMission fills and corrects one entry, AddMissions filters entries by key and
 * adds them, and LoadMissions chooses the source. The choice is all or nothing: a single usable
 * mission in the file keeps every built-in one out.
 */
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

constexpr const char* kFile = "missions.json";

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
    // Reported but not fatal: the mission is still returned and added, unlike an entry without a
    // key.
    if (!MissionTrigger::Find(m->TriggerKey))
        f.Report("\"TriggerKey\" \"" + m->TriggerKey +
                 "\" is reported by nothing; the mission can never advance.");
    return m;
}

// Returns whether at least one mission was added. The set holds accepted keys alone, so it is
// empty exactly when the database got nothing from this list.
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
    if (auto json = ReadDataFile(dataDir, kFile))
        if (const hf::Json* list = TopLevelArray(*json, kFile, "missions")) {
            // False means nothing was added, so running the built-in list afterwards cannot put a
            // key in twice.
            if (AddMissions(db, *list, kFile)) return;
            hf::Log::Info("missions.json holds no usable mission; using built-in defaults.");
        }
    if (const hf::Json* list = BuiltInArray(kFile, "missions")) AddMissions(db, *list, BuiltInName(kFile));
}

}  // namespace content
