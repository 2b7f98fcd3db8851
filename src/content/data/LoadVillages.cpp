/*
 * Reads the village file into one VillagePlan and adds it to the database, even when it holds no
 * villages. LoadVillages walks the villages in file order and passes each structure to
 * ReadStructure, which relies on small field helpers that report a bad value and carry on with a
 * usable one. Entries without a usable identity are dropped instead, as are villages left with no
 * structures.
 */
#include "content/data/LoadVillages.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "content/data/VillagePlan.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace content {
namespace {

constexpr const char* kFile = "villages.json";

// A missing field takes the fallback silently; only a field that is present but does not parse is
// reported.
hf::Color ColorField(const AssetFields& f, const char* field, hf::Color fallback) {
    if (!f.Has(field)) return fallback;
    std::string text = f.String(field, "");
    hf::Color c = fallback;
    if (!ParseColor(text, c)) f.Report("\"" + std::string(field) + "\" needs a colour like \"#A0B1C2\", not \"" + text + "\"; using the default.");
    return c;
}

// Clamps instead of taking the fallback: 20 becomes 12 and 0 becomes 1, each with a report. The
// fallback is for a field that gives no number.
int SizeField(const AssetFields& f, const char* field, int fallback) {
    int v = f.Int(field, fallback);
    int kept = std::clamp(v, kMinStructureSize, kMaxStructureSize);
    if (kept != v)
        f.Report("\"" + std::string(field) + "\" " + std::to_string(v) + " is outside " +
                 std::to_string(kMinStructureSize) + ".." + std::to_string(kMaxStructureSize) + " blocks; using " +
                 std::to_string(kept) + ".");
    return kept;
}

// Fills s and returns false only when the name or shape is unusable, after reporting it. Pass a
// fresh StructureDef, because the values already in s serve as the defaults for sizes and colours.
bool ReadStructure(const AssetFields& f, StructureDef& s) {
    s.name = f.String("name", "");
    if (s.name.empty()) {
        f.Report("a structure needs a \"name\"; skipped.");
        return false;
    }
    std::string shape = f.String("shape", "");
    if (!ParseStructureShape(shape, s.shape)) {
        f.Report("unknown \"shape\" \"" + shape + "\" (house, tower, mill, bridge or well); skipped.");
        return false;
    }
    if (const hf::Json* at = f.Array("at")) {
        // The length is tested first so that a shorter array is not indexed out of range. Both
        // numbers must be good; one bad coordinate discards the pair.
        auto x = at->size() == 2 ? AsFloat((*at)[0]) : std::nullopt;
        auto z = at->size() == 2 ? AsFloat((*at)[1]) : std::nullopt;
        if (x && z)
            s.at = {*x, *z};
        else
            f.Report("\"at\" needs two numbers [x, z]; using [0, 0].");
    }
    s.facing = f.Float("facing", 0);
    s.width = SizeField(f, "width", s.width);
    s.depth = SizeField(f, "depth", s.depth);
    s.height = SizeField(f, "height", s.height);
    s.walls = ColorField(f, "walls", s.walls);
    s.roof = ColorField(f, "roof", s.roof);
    s.trim = ColorField(f, "trim", s.trim);
    return true;
}

}  // namespace

// The match is exact, including case, and out is left untouched when it fails. A new shape needs
// an enum value and a row in this table.
bool ParseStructureShape(const std::string& text, StructureShape& out) {
    static const std::pair<const char*, StructureShape> kNames[] = {{"house", StructureShape::House},
                                                                   {"tower", StructureShape::Tower},
                                                                   {"mill", StructureShape::Mill},
                                                                   {"bridge", StructureShape::Bridge},
                                                                   {"well", StructureShape::Well}};
    for (auto& [name, shape] : kNames)
        if (text == name) {
            out = shape;
            return true;
        }
    return false;
}

void LoadVillages(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto plan = std::make_unique<VillagePlan>();
    plan->name = kVillagePlan;
    auto json = ReadDataFile(dataDir, kFile);
    if (!json) {
        hf::Log::Info(std::string(kFile) + " could not be read; the village has nothing to build.");
        // The empty plan is still added, so a lookup by its name has something to find.
        db.Add(std::move(plan));
        return;
    }
    AssetFields top(*json, kFile);
    plan->blockSize = top.Float("blockSize", plan->blockSize);
    // Written as a negated comparison so that NaN is rejected along with zero and negative sizes.
    if (!(plan->blockSize > 0)) {
        top.Report("\"blockSize\" must be above 0; using 0.5.");
        plan->blockSize = 0.5f;
    }
    if (json->is_object() && json->contains("offlineEarnings")) {
        AssetFields off((*json)["offlineEarnings"], std::string(kFile) + ": offlineEarnings");
        // Negative hours are raised to 0 without a report.
        plan->minNeededOfflineHours = std::max(0.0f, off.Float("minNeededOfflineHours", plan->minNeededOfflineHours));
        plan->maxOfflineHours = std::max(0.0f, off.Float("maxOfflineHours", plan->maxOfflineHours));
    }
    std::set<std::string> villageNames;
    if (const hf::Json* list = TopLevelArray(*json, kFile, "villages")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string where = std::string(kFile) + ": villages[" + std::to_string(i) + "]";
            AssetFields f((*list)[i], where);
            VillageDef village;
            village.name = f.String("name", "");
            if (village.name.empty()) {
                f.Report("a village needs a \"name\"; skipped.");
                continue;
            }
            // The name is claimed here, even if the village is later dropped for having no
            // structures.
            if (!villageNames.insert(village.name).second) {
                f.Report("a second village \"" + village.name + "\"; skipped (the first one counts).");
                continue;
            }
            village.ground = ColorField(f, "ground", village.ground);
            if (const hf::Json* water = f.Array("water")) {
                for (size_t j = 0; j < water->size(); ++j) {
                    const hf::Json& w = (*water)[j];
                    bool ok = w.is_array() && w.size() == 4;
                    // Stops at the first element that is not a number; the get<float> calls below
                    // run only if all four are numbers.
                    for (size_t k = 0; ok && k < 4; ++k) ok = w[k].is_number();
                    if (!ok || w[2].get<float>() <= 0 || w[3].get<float>() <= 0) {
                        f.Report("water[" + std::to_string(j) + "] needs [x, z, width, depth] with a positive size; skipped.");
                        continue;
                    }
                    // The flat array splits into centre and size: [3, -2, 6, 4] is a pool centred
                    // at (3, -2), 6 wide and 4 deep.
                    village.water.push_back({{w[0].get<float>(), w[1].get<float>()}, {w[2].get<float>(), w[3].get<float>()}});
                }
            }
            // Starts empty for each village, so two villages may each have a structure called
            // "Well".
            std::set<std::string> names;
            if (const hf::Json* structures = f.Array("structures")) {
                for (size_t j = 0; j < structures->size(); ++j) {
                    AssetFields sf((*structures)[j], where + ".structures[" + std::to_string(j) + "]");
                    StructureDef s;
                    // ReadStructure has already reported the reason. A structure rejected here has
                    // not claimed its name, so a later one with that name can still be used.
                    if (!ReadStructure(sf, s)) continue;
                    if (!names.insert(s.name).second) {
                        sf.Report("a second structure \"" + s.name + "\"; skipped (the first one counts).");
                        continue;
                    }
                    village.structures.push_back(std::move(s));
                }
            }
            // Checked after the loop, so it covers a missing list as well as one whose entries
            // were all skipped. Villages in the plan therefore have at least one structure.
            if (village.structures.empty()) {
                f.Report("village \"" + village.name + "\" has no structure to build; skipped.");
                continue;
            }
            plan->villages.push_back(std::move(village));
        }
    }
    db.Add(std::move(plan));
}

}  // namespace content
