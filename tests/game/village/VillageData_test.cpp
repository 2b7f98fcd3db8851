// villages.json: what ships loads cleanly into real shapes; damaged entries are named and skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include "content/data/LoadVillages.h"
#include "content/data/VillagePlan.h"
#include "content/prefabs/VillageShapes.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "support/Program.h"

namespace hf::test {
namespace {

using content::StructureDef;
using content::StructureShape;
using content::VillagePlan;

// The result of Find is dereferenced unchecked, so LoadVillages has to leave a plan in the
// database even when the file can't be parsed; the last part of the damaged-entries test relies on
// that. The reference points into db, which must outlive it.
const VillagePlan& Load(AssetDatabase& db, const std::filesystem::path& dir) {
    content::LoadVillages(db, dir);
    return *db.Find<VillagePlan>(content::kVillagePlan);
}

TEST(VillageData, ShippedVillagesLoadCleanlyIntoRealShapes) {
    Log::SetStderr(false);
    LogCapture log;
    AssetDatabase db;
    const VillagePlan& plan = Load(db, AssetsDir() / "data");
    // The streamed front() is evaluated only when the expectation fails, that is when there is at
    // least one line, so an empty log never reaches it.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    ASSERT_GE(plan.villages.size(), 3u);
    for (const auto& v : plan.villages) {
        EXPECT_GE(v.structures.size(), 4u) << v.name;
        for (const StructureDef& s : v.structures) {
            auto blocks = content::ShapeBlocks(s);
            EXPECT_GE(blocks.size(), 20u) << v.name << "/" << s.name;
            std::set<std::tuple<float, float, float>> cells;
            // insert reports false for a cell already in the set, so two blocks of one structure
            // sharing a cell fail here.
            for (auto& b : blocks) EXPECT_TRUE(cells.insert({b.cell.x, b.cell.y, b.cell.z}).second) << s.name;
            // Built from the ground up: the first course lies on the ground.
            EXPECT_EQ(blocks.front().cell.y, 0) << s.name;
        }
    }
    Log::SetStderr(true);
}

TEST(VillageData, DamagedEntriesAreNamedAndSkipped) {
    Log::SetStderr(false);
    TempDir dir;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(dir.path() / "villages.json") << R"({"villages": [
      {"name": "A", "structures": [
         {"name": "Ok", "shape": "house", "width": 40, "walls": "pink"},
         {"name": "Odd", "shape": "castle"},
         {"shape": "well"},
         {"name": "Ok", "shape": "tower"}]},
      {"name": "Empty", "structures": []},
      {"name": "A", "structures": [{"name": "X", "shape": "well"}]}]})";
    LogCapture log;
    AssetDatabase db;
    const VillagePlan& plan = Load(db, dir.path());
    // Of three villages only the first "A" survives: "Empty" has no structures and the second "A"
    // repeats a name. Inside "A" the castle, the nameless well and the second "Ok" go, which
    // leaves one structure of four.
    ASSERT_EQ(plan.villages.size(), 1u);
    ASSERT_EQ(plan.villages[0].structures.size(), 1u);
    // A bad field does not cost the structure its place: width 40 is brought down to the maximum
    // and the entry stays.
    EXPECT_EQ(plan.villages[0].structures[0].width, content::kMaxStructureSize);
    // The indices in the messages are positions in the file, not in the loaded plan: the duplicate
    // is structures[3] although one structure was kept.
    for (const char* what : {"villages[0].structures[0]: \"width\" 40 is outside", "\"walls\" needs a colour",
                             "villages[0].structures[1]: unknown \"shape\" \"castle\"",
                             "villages[0].structures[2]: a structure needs a \"name\"",
                             "villages[0].structures[3]: a second structure \"Ok\"",
                             "villages[1]: village \"Empty\" has no structure", "villages[2]: a second village \"A\""})
        EXPECT_TRUE(log.Contains(what)) << what;

    std::ofstream(dir.path() / "villages.json") << "{ not json";
    // A fresh database keeps the village loaded above from standing in for the result of the
    // unreadable file.
    AssetDatabase db2;
    EXPECT_TRUE(Load(db2, dir.path()).villages.empty());
    EXPECT_TRUE(log.Contains("villages.json"));
    Log::SetStderr(true);
}

}  // namespace
}  // namespace hf::test
