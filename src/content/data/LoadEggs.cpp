/*
 * Turns the egg list into one asset for each egg level, each starting from the embedded egg and
 * overwritten field by field from the file on disk. Lookup takes the loaded asset when the current
 * engine has one, else the embedded egg. The number of levels is fixed: a short list is filled up
 * from the built-in eggs and a long one is cut off.
 */
#include "content/data/LoadEggs.h"

#include <algorithm>
#include <array>
#include <memory>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "content/prefabs/Prefabs.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace content {
namespace {

constexpr const char* kFile = "eggs.json";

void ReadColor(const AssetFields& f, const char* field, hf::Color& value) {
    // An absent colour keeps the inherited one without a message.
    if (!f.Has(field)) return;
    if (!ParseColor(f.String(field, ""), value))
        f.Report(std::string("\"") + field + "\" must look like #RRGGBB; using the built-in colour.");
}

EggSpec Read(const AssetFields& f, EggSpec s) {
    s.displayName = f.String("name", s.displayName);
    float price = f.Float("price", s.price);
    // A price of 0 is allowed and makes the egg free; a negative one is reported and the inherited
    // price stays.
    if (price >= 0)
        s.price = price;
    else
        f.Report("\"price\" must be at least 0; using " + std::to_string(s.price) + ".");
    ReadColor(f, "color", s.color);
    ReadColor(f, "accent", s.accent);
    ReadColor(f, "enemyColor", s.enemyColor);
    float size = f.Float("size", s.size);
    // The lower bound is excluded and the upper one included: 1.0 is accepted, while 0.1 and 1.2
    // keep the inherited size.
    if (size > 0.1f && size <= 1.0f)
        s.size = size;
    else
        f.Report("\"size\" must be above 0.1 and at most 1 (a slot is 1 wide); using " + std::to_string(s.size) + ".");
    return s;
}

/// Entry `level` of an "eggs" list read over `s`.
EggSpec ReadLevel(const hf::Json& entry, const std::string& source, int level, EggSpec s) {
    AssetFields f(entry, source + ": eggs[" + std::to_string(level) + "]");
    // The index wins over a differing "level", so swapping two entries swaps their eggs even if
    // their numbers are swapped along with them.
    if (f.Has("level") && f.Int("level", level) != level)
        f.Report("\"level\" should be " + std::to_string(level) + " (entries are in level order); read as level " +
                 std::to_string(level) + ".");
    return Read(f, s);
}

// The shipped eggs, which a file on disk is read over.
const std::array<EggSpec, kEggLevels>& BuiltInEggs() {
    static const auto eggs = [] {
        std::array<EggSpec, kEggLevels> t;
        const hf::Json* list = BuiltInArray(kFile, "eggs");
        for (int level = 0; level < kEggLevels; ++level) {
            EggSpec& s = t[size_t(level)];
            // Read does not fill in name or level, so they are set here and carried along through
            // every copy.
            s.name = EggSpec::AssetName(level);
            s.level = level;
            if (list && size_t(level) < list->size()) s = ReadLevel((*list)[size_t(level)], BuiltInName(kFile), level, s);
        }
        return t;
    }();
    return eggs;
}

}  // namespace

std::string EggSpec::AssetName(int level) { return "egg/" + std::to_string(level); }

void LoadEggs(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto json = ReadDataFile(dataDir, kFile);
    const hf::Json* list = json ? TopLevelArray(*json, kFile, "eggs") : nullptr;
    if (json && !list) hf::Log::Info("eggs.json has no \"eggs\" list; using the built-in eggs.");
    for (int level = 0; level < kEggLevels; ++level) {
        // A copy, so reading the disk file over it leaves the shared built-in egg unchanged.
        EggSpec s = BuiltInEggs()[size_t(level)];
        if (list && size_t(level) < list->size())
            s = ReadLevel((*list)[size_t(level)], kFile, level, s);
        else if (list)
            hf::Log::Info("eggs.json has no level " + std::to_string(level) + "; using the built-in egg.");
        // The database gets an egg for every level even when the file is missing, so a lookup by
        // name succeeds after loading.
        db.Add(std::make_unique<EggSpec>(s));
    }
    if (list && list->size() > size_t(kEggLevels))
        hf::Log::Info("eggs.json has more entries than the " + std::to_string(kEggLevels) +
                      " egg levels; the extra ones are ignored.");
}

const EggSpec& FindEggSpec(int level) {
    // Out-of-range levels give the nearest egg: -1 reads as 0, and kEggLevels as the last one.
    level = std::clamp(level, 0, kEggLevels - 1);
    if (hf::Engine* e = hf::Engine::TryCurrent())
        if (const EggSpec* s = e->assets().Find<EggSpec>(EggSpec::AssetName(level))) return *s;
    // Serves callers that run without an engine or before the eggs are loaded.
    return BuiltInEggs()[size_t(level)];
}

}  // namespace content
