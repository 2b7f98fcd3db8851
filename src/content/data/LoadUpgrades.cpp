/*
 * Loads prices, upgrades, requirements and capacities, choosing for each section between the data
 * file and the built-in copy. A Section walks one array and filters names, a Load function turns
 * each accepted entry into assets, and LoadUpgrades runs that function a second time on the
 * built-in array if the first run accepted nothing. Requirements hold links to upgrades found in
 * the database, which fixes the order of those two sections.
 */
#include "content/data/LoadUpgrades.h"

#include <memory>
#include <set>
#include <string>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeEffect.h"
#include "game/economy/UpgradeCapacity.h"
#include "game/economy/UpgradePrice.h"
#include "game/economy/UpgradeRequirement.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace content {
namespace {

using namespace ZarnokGame::UpgradeSystem;

constexpr const char* kFile = "upgrades.json";

/// Named entries of one section; the first of a name counts.
class Section {
public:
    // The list and the member name are kept as bare pointers, so both must outlive the Section. A
    // null list is allowed and acts as an empty one.
    Section(const hf::Json* list, std::string source, const char* member)
        : list_(list), source_(std::move(source)), member_(member) {}
    template <class Fn>
    void ForEach(const char* nameField, Fn&& fn) {
        if (!list_) return;
        for (size_t i = 0; i < list_->size(); ++i) {
            AssetFields f((*list_)[i], source_ + ": " + member_ + "[" + std::to_string(i) + "]");
            std::string name = f.String(nameField, "");
            if (name.empty()) {
                f.Report(std::string("an entry needs a \"") + nameField + "\"; skipped.");
                continue;
            }
            // The name is recorded before fn runs, so an entry counts as accepted whatever fn
            // reports about its other fields.
            if (!names_.insert(name).second) {
                f.Report("a second entry \"" + name + "\"; skipped (the first one counts).");
                continue;
            }
            fn(f, name);
        }
    }
    // Tells something useful only after ForEach has run; before that it is true for any list.
    bool empty() const { return names_.empty(); }

private:
    const hf::Json* list_;
    std::string source_;
    const char* member_;
    std::set<std::string> names_;
};

void LoadPrices(hf::AssetDatabase& db, Section& s) {
    s.ForEach("name", [&](const AssetFields& f, const std::string& name) {
        auto price = std::make_unique<UpgradePrice>();
        price->name = name;
        // The default is the equation a new UpgradePrice already holds, so an entry without one
        // keeps it.
        price->equation = f.String("equation", price->equation);
        price->TryEvaluate(0);  // a broken formula is reported now, with the asset's name
        db.Add(std::move(price));
    });
}

void LoadUpgradeList(hf::AssetDatabase& db, Section& s) {
    s.ForEach("key", [&](const AssetFields& f, const std::string& key) {
        auto u = std::make_unique<Upgrade>();
        u->key = key;
        u->name = key;
        u->displayName = f.String("displayName", key);
        u->icon = f.String("icon", "");
        u->disabledIcon = f.String("disabledIcon", "");
        u->level = f.Int("level", 1);
        u->maxLevel = f.Int("maxLevel", 20);
        u->infinite = f.Bool("infinite", false);
        // An infinite upgrade skips this test and keeps its maxLevel as written, even 0.
        if (!u->infinite && u->maxLevel < 1) {
            f.Report("\"maxLevel\" below 1 counts as 1.");
            u->maxLevel = 1;
        }
        // The effect becomes an asset of its own under the upgrade's key: [1, 2.5] gives from 1
        // and to 2.5. Without the field no effect is made and nothing is logged; with a wrong
        // shape such as [1] it is logged, and the upgrade is added either way.
        if (const hf::Json* effect = f.Array("effect")) {
            if (effect->size() == 2 && (*effect)[0].is_number() && (*effect)[1].is_number()) {
                auto e = std::make_unique<UpgradeEffect>();
                e->name = e->key = key;
                e->from = (*effect)[0].get<float>();
                e->to = (*effect)[1].get<float>();
                db.Add(std::move(e));
            } else {
                f.Report("\"effect\" needs [factor at level 1, factor at the maximum level]; the upgrade does nothing.");
            }
        }
        db.Add(std::move(u));
    });
}

void LoadRequirements(hf::AssetDatabase& db, Section& s) {
    s.ForEach("name", [&](const AssetFields& f, const std::string& name) {
        auto r = std::make_unique<UpgradeRequirement>();
        r->name = name;
        std::string key = f.String("upgrade", "");
        // Looks among the upgrades already in the database, so an upgrade added later would not be
        // linked. A requirement whose upgrade is not found is still added, with a null link.
        r->upgrade = db.Find<Upgrade>(key);
        if (!r->upgrade) f.Report("no upgrade \"" + key + "\"; only requirements of level 0 are met.");
        if (const hf::Json* levels = f.Array("levels"))
            for (const hf::Json& c : *levels) {
                // Two spellings of a couple are read: [2, 5] gives {2, 5}, and {"Item1": 3} gives
                // {3, 0}, as a missing member counts as 0. Anything else, such as [1, 2, 3], loses
                // that couple alone.
                if (c.is_array() && c.size() == 2 && AsInt(c[0]) && AsInt(c[1])) {
                    r->levels.push_back({*AsInt(c[0]), *AsInt(c[1])});
                } else if (c.is_object()) {
                    AssetFields couple(c, f.where() + " levels");
                    r->levels.push_back({couple.Int("Item1", 0), couple.Int("Item2", 0)});
                } else {
                    f.Report("a level couple is neither [Item1, Item2] nor {\"Item1\", \"Item2\"}; skipped.");
                }
            }
        db.Add(std::move(r));
    });
}

void LoadCapacities(hf::AssetDatabase& db, Section& s) {
    s.ForEach("name", [&](const AssetFields& f, const std::string& name) {
        auto c = std::make_unique<UpgradeCapacity>();
        c->name = name;
        c->SetCount(f.Int("count", 0));
        c->SetCapacity(f.Int("capacity", 0));
        db.Add(std::move(c));
    });
}

// Null when the file did not load, which makes the Section empty and so leads to the built-in one.
const hf::Json* Member(const std::optional<hf::Json>& file, const char* member) {
    return file ? TopLevelArray(*file, kFile, member) : nullptr;
}

}  // namespace

void LoadUpgrades(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto file = ReadDataFile(dataDir, kFile);
    // Section by section, so that a damaged section does not cost the others; upgrades come before
    // the requirements that name them.
    auto load = [&](const char* member, void (*fn)(hf::AssetDatabase&, Section&)) {
        Section fromFile(Member(file, member), kFile, member);
        fn(db, fromFile);
        // One accepted entry is enough to keep the file's section, and the built-in entries are
        // then not merged in. When none was accepted the database got nothing from it, so the
        // fallback cannot repeat a name.
        if (!fromFile.empty()) return;
        if (file)
            hf::Log::Info(std::string("upgrades.json has no usable \"") + member +
                          "\"; using built-in defaults.");
        Section fallback(BuiltInArray(kFile, member), BuiltInName(kFile), member);
        fn(db, fallback);
    };
    load("prices", LoadPrices);
    load("upgrades", LoadUpgradeList);
    // Links to whichever upgrades were taken above: built-in requirements can meet upgrades from
    // the file, and a key missing there is reported.
    load("requirements", LoadRequirements);
    load("capacities", LoadCapacities);
}

}  // namespace content
