/*
 * Checks how creature stats are loaded from creatures.json: the data in the assets folder must
 * load without a log line, while bad input falls back to the built-in creatures and leaves a
 * message naming the culprit. The tests on bad input write their own JSON into a temporary folder,
 * start a log capture, call LoadCreatures and read the result back through Stats. The capture has
 * to exist before the load, or the messages would be missed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/data/CreatureStats.h"
#include "content/data/LoadCreatures.h"
#include "content/prefabs/Prefabs.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

namespace battletest {
namespace {

class CreatureDataTest : public hf::test::EngineFixture {
protected:
    hf::test::TempDir folder;
    // Bound to folder's path, so it must stay declared after folder: members are initialised in
    // declaration order.
    const std::filesystem::path& dir = folder.path();
    void Write(const std::string& text) { hf::test::WriteFile(dir / "creatures.json", text); }
    const content::CreatureStats& Stats(Alliance side, int level) { return content::FindCreatureStats(side, level); }
};

TEST_F(CreatureDataTest, ShippedFileLoadsEveryLevelOfBothSidesWithoutComplaint) {
    hf::LogCapture log;
    content::LoadCreatures(engine->assets(), hf::AssetsDir() / "data");
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_EQ(engine->assets().All<content::CreatureStats>().size(), size_t(2 * content::kEggLevels));
    // Starts at 1 because each level is compared with the one below it.
    for (int l = 1; l < content::kEggLevels; ++l) {
        EXPECT_GT(Stats(Alliance::Player, l).health, Stats(Alliance::Player, l - 1).health) << l;
        EXPECT_GT(Stats(Alliance::Enemy, l).damage, Stats(Alliance::Enemy, l - 1).damage) << l;
    }
}

TEST_F(CreatureDataTest, BadFieldsAreNamedAndFallBackToTheBuiltInCreature) {
    // A copy rather than a reference, so the expected values cannot change with the record when
    // the file is loaded.
    const content::CreatureStats builtIn = Stats(Alliance::Player, 0);
    Write(R"({"player": [
        {"level": 0, "name": "Chicky", "health": -3, "damage": "lots", "color": "yellow", "hitTime": 2},
        {"level": 1, "speed": 1.5}
    ]})");
    hf::LogCapture log;
    content::LoadCreatures(engine->assets(), dir);
    const content::CreatureStats& s = Stats(Alliance::Player, 0);
    EXPECT_EQ(s.displayName, "Chicky");
    EXPECT_FLOAT_EQ(s.health, builtIn.health);
    EXPECT_FLOAT_EQ(s.damage, builtIn.damage);
    EXPECT_EQ(s.color, builtIn.color);
    // The file's hitTime of 2 is refused; what matters is that the hit still lands before the
    // attack ends.
    EXPECT_LT(s.hitTime, s.attackTime);
    for (const char* field : {"\"health\"", "\"damage\"", "\"color\"", "\"hitTime\""})
        EXPECT_TRUE(log.Contains(std::string("creatures.json: player[0]: ") + field)) << field;
    EXPECT_FLOAT_EQ(Stats(Alliance::Player, 1).speed, 1.5f);
    // The list gives levels 0 and 1, so 2 is the first level to be reported as absent.
    EXPECT_TRUE(log.Contains("player has no level 2"));
    EXPECT_TRUE(log.Contains("creatures.json has no \"enemy\" list"));
    EXPECT_FLOAT_EQ(Stats(Alliance::Enemy, 3).health, 90) << "built in";
}

// A creature that cannot move or hurt would leave a battle that never ends.
TEST_F(CreatureDataTest, NumbersOutOfRangeAreNamedAndFallBack) {
    const content::CreatureStats builtIn = Stats(Alliance::Enemy, 0);
    // 1e300 is a valid double but far above the largest float, about 3.4e38, and -0.0 compares
    // equal to zero. The entry gives no level, so the messages name it by its place in the list.
    Write(R"({"enemy": [{"speed": 0, "damage": 0, "health": 1e300, "radius": -0.0}]})");
    hf::LogCapture log;
    content::LoadCreatures(engine->assets(), dir);
    const content::CreatureStats& s = Stats(Alliance::Enemy, 0);
    EXPECT_FLOAT_EQ(s.speed, builtIn.speed);
    EXPECT_FLOAT_EQ(s.damage, builtIn.damage);
    EXPECT_FLOAT_EQ(s.health, builtIn.health);
    EXPECT_FLOAT_EQ(s.radius, builtIn.radius);
    for (const char* field : {"\"speed\"", "\"damage\"", "\"health\"", "\"radius\""})
        EXPECT_TRUE(log.Contains(std::string("creatures.json: enemy[0]: ") + field)) << field;
}

TEST_F(CreatureDataTest, ANumberBeyondAnyRangeRefusesTheFileByName) {
    // 1e999 does not fit even a double, whose limit is about 1.8e308, so the whole file is refused
    // instead of one field.
    Write(R"({"player": [{"health": 1e999}]})");
    hf::LogCapture log;
    content::LoadCreatures(engine->assets(), dir);
    EXPECT_TRUE(log.Contains("creatures.json")) << log.lines().front();
    EXPECT_FLOAT_EQ(Stats(Alliance::Player, 0).health, 12) << "built in";
}

TEST_F(CreatureDataTest, UnreadableFileKeepsTheBuiltInCreatures) {
    Write("{ not json");
    hf::LogCapture log;
    content::LoadCreatures(engine->assets(), dir);
    EXPECT_TRUE(log.Contains("creatures.json"));
    EXPECT_EQ(Stats(Alliance::Player, 7).displayName, "Dragon");
    // An unchanged count shows that the failed load neither dropped records nor added second
    // copies.
    EXPECT_EQ(engine->assets().All<content::CreatureStats>().size(), size_t(2 * content::kEggLevels));
}

}  // namespace
}  // namespace battletest
