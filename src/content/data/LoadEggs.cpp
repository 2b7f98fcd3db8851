/*
 * Builds one EggSpec for each egg level and registers it under a name made from the level.
 * LoadEggs starts each level from the built-in table and lets the JSON entry at the same index
 * overwrite single fields, so a partly bad or short file still gives a full set. FindEggSpec reads
 * the asset back through the current engine, and turns to its own copy of the same table when
 * there is no engine or no such asset.
 */
#include "content/data/LoadEggs.h"

#include <algorithm>
#include <array>
#include <memory>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "content/prefabs/Prefabs.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace content {
namespace {

// The rows of kBuiltIn fill these fields by position; the three colours share one type, so
// swapping them here would still compile and exchange the table's colours.
struct Row {
    const char* name;
    float price;
    int color, accent, enemyColor;
    float size;
};

// A slot level's egg costs about three times the one below, while merging two eggs of a level
// costs only twice: merging always pays better than buying the higher egg.
constexpr std::array<Row, kEggLevels> kBuiltIn{{
    {"Speckled Egg", 20, 0xF3E7C9, 0xC9A86A, 0xB9C3D6, 0.50f},
    {"Meadow Egg", 60, 0x9BD56B, 0x4E8F2E, 0x7FA34A, 0.53f},
    {"River Egg", 170, 0x6FB7F0, 0x2D6FB2, 0x8E8A7E, 0.56f},
    {"Ember Egg", 480, 0xF59A45, 0xB2501C, 0x6B7A45, 0.59f},
    {"Twilight Egg", 1350, 0xA98BE3, 0x5B3FA8, 0x8A3347, 0.62f},
    {"Frost Egg", 3800, 0xBFEAF2, 0x4FA3B8, 0x5C6675, 0.65f},
    {"Rose Egg", 10500, 0xF29BCB, 0xB8407F, 0x463A85, 0.68f},
    {"Golden Egg", 29000, 0xFFD347, 0xC7901A, 0x2E2540, 0.72f},
}};

// Does not check its index: `level` must be from 0 to kEggLevels - 1, which LoadEggs ensures by
// its loop and FindEggSpec by clamping.
EggSpec BuiltIn(int level) {
    const Row& r = kBuiltIn[size_t(level)];
    EggSpec s;
    s.name = EggSpec::AssetName(level);
    s.level = level;
    s.displayName = r.name;
    s.price = r.price;
    s.color = hf::Color::Rgb(r.color);
    s.accent = hf::Color::Rgb(r.accent);
    s.enemyColor = hf::Color::Rgb(r.enemyColor);
    s.size = r.size;
    return s;
}


// An absent field is no error and leaves the colour as it is; only a text that is present but does
// not parse is reported.
void ReadColor(const AssetFields& f, const char* field, hf::Color& value) {
    if (!f.Has(field)) return;
    if (!ParseColor(f.String(field, ""), value))
        f.Report(std::string("\"") + field + "\" must look like #RRGGBB; using the built-in colour.");
}

// `s` arrives filled with the built-in egg, so its own values serve as the defaults and a field
// that is missing changes nothing.
EggSpec Read(const AssetFields& f, EggSpec s) {
    s.displayName = f.String("name", s.displayName);
    float price = f.Float("price", s.price);
    if (price >= 0)
        s.price = price;
    else
        f.Report("\"price\" must be at least 0; using " + std::to_string(s.price) + ".");
    ReadColor(f, "color", s.color);
    ReadColor(f, "accent", s.accent);
    ReadColor(f, "enemyColor", s.enemyColor);
    // The lower bound is excluded and the upper one included: 1.0 is taken, while 1.2 for level 0
    // is reported and leaves 0.50.
    float size = f.Float("size", s.size);
    if (size > 0.1f && size <= 1.0f)
        s.size = size;
    else
        f.Report("\"size\" must be above 0.1 and at most 1 (a slot is 1 wide); using " + std::to_string(s.size) + ".");
    return s;
}

}  // namespace

// LoadEggs registers under this name and FindEggSpec looks it up, so both must keep going through
// this function.
std::string EggSpec::AssetName(int level) { return "egg/" + std::to_string(level); }

void LoadEggs(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    // `list` points into `json`, which therefore has to live until the loop and the size check
    // below are done.
    auto json = ReadDataFile(dataDir, "eggs.json");
    const hf::Json* list = json ? TopLevelArray(*json, "eggs.json", "eggs") : nullptr;
    if (json && !list) hf::Log::Info("eggs.json has no \"eggs\" list; using the built-in eggs.");
    for (int level = 0; level < kEggLevels; ++level) {
        EggSpec s = BuiltIn(level);
        if (list && size_t(level) < list->size()) {
            AssetFields f((*list)[size_t(level)], "eggs.json: eggs[" + std::to_string(level) + "]");
            // The position decides, not the field: an entry at index 2 that says "level": 5 is
            // reported and still read as level 2.
            if (f.Has("level") && f.Int("level", level) != level)
                f.Report("\"level\" should be " + std::to_string(level) + " (entries are in level order); read as level " +
                         std::to_string(level) + ".");
            s = Read(f, s);
        } else if (list) {
            hf::Log::Info("eggs.json has no level " + std::to_string(level) + "; using the built-in egg.");
        }
        db.Add(std::make_unique<EggSpec>(s));
    }
    if (list && list->size() > size_t(kEggLevels))
        hf::Log::Info("eggs.json has more entries than the " + std::to_string(kEggLevels) +
                      " egg levels; the extra ones are ignored.");
}

const EggSpec& FindEggSpec(int level) {
    level = std::clamp(level, 0, kEggLevels - 1);
    if (hf::Engine* e = hf::Engine::TryCurrent())
        if (const EggSpec* s = e->assets().Find<EggSpec>(EggSpec::AssetName(level))) return *s;
    // Built once, on the first call that gets this far, and kept until the program ends, so the
    // returned reference does not dangle.
    static const auto builtIn = [] {
        std::array<EggSpec, kEggLevels> t;
        for (int l = 0; l < kEggLevels; ++l) t[size_t(l)] = BuiltIn(l);
        return t;
    }();
    return builtIn[size_t(level)];
}

}  // namespace content
