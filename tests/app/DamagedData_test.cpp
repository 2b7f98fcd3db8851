// Whatever number lands in a stored place, the game starts, names the place, and keeps the file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/Program.h"
#include "support/Sql.h"

namespace hf::test {
namespace {

// One way to harm the data folder. The name becomes the end of the gtest name, so it has to be
// unique and made of letters, digits and underscores.
struct Damage {
    const char* name;
    // Gets the folder rather than one file, because the cases harm both prefs.db and
    // remote_config.json. It runs after the first start and before the second.
    std::function<void(const std::filesystem::path& dir)> apply;
    const char* named;  ///< what the log must name
};

class DamagedDataTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDataTest, TheGameStartsAndNamesThePlace) {
    TempDir data;
    // This start has to come before the damage: the INSERT statements need a prefs.db with its
    // tables in place.
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", data.str(), "--frames", "5"}).exitCode, 0);
    GetParam().apply(data.path());
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--scene", "Level_1", "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(GetParam().named), std::string::npos) << r.output;
    // The value is read as damaged, never written back as something that crashes the next start.
    r = RunProgram({"--headless", "--data-dir", data.str(), "--scene", "Level_1", "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The numbers are picked for the type they overflow. 1e308 fits a double but not a float, which
// ends near 3.4e38; 1e999 is well-formed JSON yet exceeds a double too, which ends near 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Places, DamagedDataTest,
    ::testing::Values(
        Damage{"MoneyBeyondAFloat",
               [](const auto& dir) { RunSql(dir / "prefs.db", "INSERT OR REPLACE INTO prefs VALUES ('money', 1, 1e308)"); },
               "\"money\""},
        Damage{"MissionsNumberOverflow",
               [](const auto& dir) {
                   RunSql(dir / "prefs.db",
                          "INSERT OR REPLACE INTO prefs VALUES ('Missions', 2, "
                          "'{\"missionSaves\":[{\"Key\":\"Spawn\",\"Progress\":1e999}]}')");
               },
               "\"Missions\""},
        Damage{"LevelAsText",
               [](const auto& dir) { RunSql(dir / "prefs.db", "INSERT OR REPLACE INTO prefs VALUES ('CurrentLevel', 2, 'x')"); },
               "\"CurrentLevel\""},
        Damage{"BoardRecordNumberOverflow",
               [](const auto& dir) {
                   RunSql(dir / "prefs.db", "INSERT OR REPLACE INTO records VALUES ('Board/Slots', '{\"slots\":[1e999]}')");
               },
               "Board/Slots"},
        Damage{"RemoteConfigNumberOverflow",
               [](const auto& dir) { std::ofstream(dir / "remote_config.json") << R"({"TimedISCooldown": 1e999})"; },
               "remote_config.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetPrefTest, RefusesValuesOutsideTheKeysRange) {
    TempDir data;
    // 99999999999999999999 is past the 64-bit limit of about 9.2e18, nan compares false with every
    // bound, and 1.5 is a number but not a whole one.
    for (const char* pref : {"money=nan", "money=1e308", "money=-1", "CurrentLevel=99999999999999999999",
                             "CurrentLevel=twelve", "CurrentLevel=0", "resource=1.5"}) {
        auto r = RunProgram({"--headless", "--data-dir", data.str(), "--frames", "1", "--set-pref", pref});
        // EXPECT, not ASSERT, so one accepted value does not hide the values after it.
        EXPECT_EQ(r.exitCode, 2) << pref << "\n" << r.output;
        EXPECT_NE(r.output.find(std::string("--set-pref ") + pref), std::string::npos) << r.output;
    }
}

}  // namespace
}  // namespace hf::test
