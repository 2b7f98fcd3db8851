/*
 * Builds Setting assets from the data file and then fills the gaps from the built-in list, using a
 * set of keys to tell which are already there. A file entry wins over the built-in one of the same
 * key, and the first entry wins within a list. States reach the database as 0 or 1 from either
 * source.
 */
#include "content/data/LoadSettings.h"

#include <memory>
#include <set>
#include <string>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "game/framework/Setting.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace content {
namespace {

constexpr const char* kFile = "settings.json";

// Does no checking of its own: callers must have tested the key for emptiness and repeats and
// brought the state to 0 or 1.
void Add(hf::AssetDatabase& db, const std::string& key, int state) {
    auto s = std::make_unique<Setting>();
    s->name = key;
    s->key = key;
    s->state = state;
    db.Add(std::move(s));
}

}  // namespace

void LoadSettings(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    std::set<std::string> keys;
    bool fromFile = false;
    if (auto json = ReadDataFile(dataDir, kFile))
        if (const hf::Json* list = TopLevelArray(*json, kFile, "settings")) {
            fromFile = true;
            for (size_t i = 0; i < list->size(); ++i) {
                AssetFields f((*list)[i], std::string(kFile) + ": settings[" + std::to_string(i) + "]");
                std::string key = f.String("key", "");
                if (key.empty()) {
                    f.Report("a setting needs a \"key\"; skipped.");
                    continue;
                }
                int state = f.Int("state", 1);
                // A state of 2 or -1 is reported and becomes 1, the same value a missing state
                // gets.
                if (state != 0 && state != 1) {
                    f.Report("\"state\" must be 0 or 1; using 1.");
                    state = 1;
                }
                if (!keys.insert(key).second) {
                    f.Report("a second setting \"" + key + "\"; skipped (the first one counts).");
                    continue;
                }
                Add(db, key, state);
            }
        }
    // The game reads the shipped settings by key: one the file lacks comes from the shipped set.
    if (const hf::Json* builtIn = BuiltInArray(kFile, "settings"))
        for (const hf::Json& entry : *builtIn) {
            AssetFields f(entry, BuiltInName(kFile));
            std::string key = f.String("key", "");
            if (key.empty() || keys.count(key)) continue;
            if (fromFile) hf::Log::Info(std::string(kFile) + " has no setting \"" + key + "\"; using the built-in one.");
            keys.insert(key);
            // Here any state other than 0 counts as 1, without a report.
            Add(db, key, f.Int("state", 1) == 0 ? 0 : 1);
        }
}

}  // namespace content
