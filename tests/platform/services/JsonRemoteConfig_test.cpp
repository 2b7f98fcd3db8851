/*
 * Checks a configuration built from three layers: shipped defaults, then the player's file, then
 * values given to Set, with the later layer winning for each key. The fixture writes a small
 * defaults file and captures the log, so a test can check both the value read and what was
 * reported about it. Bad input is expected to leave the lower layers in force and to name its
 * source in the log. The last test covers the parser that turns a key=value text into such an
 * override.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/JsonRemoteConfig.h"
#include "support/Program.h"

namespace hf {
namespace {

using ::testing::HasSubstr;
using test::ReadFile;
using test::WriteFile;


class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() {
        Log::SetStderr(false);
        // EnemySpawnRate is a string holding a fraction, which lets the integer tests use a key
        // that exists but cannot be read as an integer.
        WriteFile(defaults, R"({"HasTimedIS": 1, "TimedISCooldown": 120, "EnemySpawnRate": "8.5", "IS_FirstLevel": 3})");
    }
    ~RemoteConfigTest() override { Log::SetStderr(true); }

    test::TempDir dir;
    // Both paths are built from dir, so dir has to stay declared above them: members are
    // initialised in declaration order.
    std::filesystem::path defaults = dir.path() / "defaults.json";
    std::filesystem::path user = dir.path() / "remote_config.json";
    LogCapture log;
};

TEST_F(RemoteConfigTest, TheShippedDefaultsHoldEveryKeyTheGameReads) {
    JsonRemoteConfig config(AssetsDir() / "remote_config.json", dir.path() / "absent.json");
    for (const char* key : {"HasTimedIS", "TimedISCooldown", "IS_FirstLevel", "IS_Frequency", "IS_ResetFreqOnRewarded",
                            "FirstLevelForSlotEggRV", "SpeedBoostAffectsEnemy"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(config.HasKey(key));
        // The odd fallback acts as a marker: getting it back would mean the key is missing or its
        // value is not an integer.
        EXPECT_NE(config.GetInt(key, -12345), -12345) << "an integer key";
    }
    // The spawn rates are left unset: each level's own rate applies until a value is configured.
    EXPECT_EQ(config.GetString("EnemySpawnRate"), "");
    EXPECT_EQ(config.GetString("EnemySpawnRateLevel4"), "");
    // The streamed text is evaluated only when the expectation fails, and then the list has a
    // first line, so front() is never called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(RemoteConfigTest, LaterLayersWinKeyByKey) {
    // One value is a number and the other a string of digits; both forms are accepted in the file.
    WriteFile(user, R"({"TimedISCooldown": 60, "IS_FirstLevel": "5"})");
    JsonRemoteConfig config(defaults, user);
    config.Set("IS_FirstLevel", "7");

    EXPECT_EQ(config.GetInt("HasTimedIS"), 1) << "only in the defaults";
    EXPECT_EQ(config.GetInt("TimedISCooldown"), 60) << "the user file over the defaults";
    EXPECT_EQ(config.GetInt("IS_FirstLevel"), 7) << "--remote over both files";
    EXPECT_EQ(config.GetString("TimedISCooldown"), "60") << "an integer reads as its text";
    EXPECT_FALSE(config.HasKey("IS_Frequency"));
    EXPECT_EQ(config.GetInt("IS_Frequency", 4), 4);
    EXPECT_EQ(config.GetString("IS_Frequency", "none"), "none");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(RemoteConfigTest, DamagedUserFileIsLoggedWithItsPositionAndChangesNothing) {
    const std::string damaged = "{\n  \"TimedISCooldown\": 60,\n  \"IS_FirstLevel\": ,\n}";
    WriteFile(user, damaged);
    JsonRemoteConfig config(defaults, user);

    // The 60 stands before the syntax error, yet it is not applied: the file is taken whole or not
    // at all.
    EXPECT_EQ(config.GetInt("TimedISCooldown"), 120) << "no value of a damaged file applies";
    EXPECT_EQ(config.GetInt("IS_FirstLevel"), 3);
    ASSERT_EQ(log.lines().size(), 1u);
    // The missing value is on the third line of the damaged text, and the log gives path, line and
    // column in that form.
    EXPECT_THAT(log.lines()[0], HasSubstr(user.string() + ":3:"));
    EXPECT_EQ(ReadFile(user), damaged) << "the player's file is never rewritten";
}

TEST_F(RemoteConfigTest, UnusableFilesAndValuesAreNamedInTheLog) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
        // This cooldown tells the two kinds of failure apart: 120 means the whole file was
        // rejected, while 60 means only the one bad value was skipped.
        int timedCooldown;
    };
    const Case cases[] = {
        {"not an object", "[1, 2]", "expected an object", 120},
        {"bad value type", R"({"TimedISCooldown": 60, "IS_FirstLevel": [1]})", "\"IS_FirstLevel\"", 60},
        {"empty file", "", ":1:1:", 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture is shared by all the cases, so without this a message from an earlier case
        // could satisfy the checks of a later one.
        log.Clear();
        WriteFile(user, c.text);
        JsonRemoteConfig config(defaults, user);
        EXPECT_EQ(config.GetInt("TimedISCooldown"), c.timedCooldown);
        EXPECT_EQ(config.GetInt("IS_FirstLevel"), 3);
        EXPECT_TRUE(log.Contains(c.logged)) << (log.lines().empty() ? "" : log.lines()[0]);
        EXPECT_TRUE(log.Contains(user.string()));
    }
}

TEST_F(RemoteConfigTest, MissingDefaultsAreLoggedAMissingUserFileIsNot) {
    JsonRemoteConfig ok(defaults, dir.path() / "none.json");
    EXPECT_TRUE(log.lines().empty());
    JsonRemoteConfig broken(dir.path() / "gone.json", dir.path() / "none.json");
    EXPECT_TRUE(log.Contains("gone.json"));
    // With neither file present the object still works and answers with the caller's fallback.
    EXPECT_EQ(broken.GetInt("HasTimedIS", -1), -1);
}

TEST_F(RemoteConfigTest, IntegerReadsOfOtherTextFallBackAndLogOncePerKey) {
    JsonRemoteConfig config(defaults, user);
    // One more than the largest 32-bit signed integer, 2147483647, so the read must fall back
    // instead of wrapping round.
    config.Set("Big", "2147483648");
    config.Set("Negative", "-3");
    config.Set("Spaced", " 4");
    EXPECT_EQ(config.GetInt("Negative"), -3);
    EXPECT_EQ(config.GetInt("EnemySpawnRate", 9), 9);
    EXPECT_EQ(config.GetInt("EnemySpawnRate", 9), 9);
    EXPECT_EQ(config.GetInt("Big", 1), 1);
    EXPECT_EQ(config.GetInt("Spaced", 2), 2);
    // Four reads fail but three lines are logged: the repeated EnemySpawnRate read adds none, Big
    // and Spaced add one each, and Negative parses.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_THAT(log.lines()[0], HasSubstr("\"EnemySpawnRate\""));
    EXPECT_THAT(log.lines()[0], HasSubstr("8.5"));
}

TEST(RemoteOverrideSyntax, AcceptsKeyEqualsValueOnly) {
    struct Case {
        const char* text;
        bool ok;
        const char* key;
        const char* value;
    };
    // The text is split at the first equals sign, so "Name=a=b" gives the value "a=b". An empty
    // value is allowed, while an empty key, a key with a space or a text with no equals sign is
    // refused.
    const Case cases[] = {
        {"IS_FirstLevel=5", true, "IS_FirstLevel", "5"},
        {"EnemySpawnRate=8.5", true, "EnemySpawnRate", "8.5"},
        {"EnemySpawnRateLevel4=", true, "EnemySpawnRateLevel4", ""},
        {"Name=a=b", true, "Name", "a=b"},
        {"offer.cool-down=1", true, "offer.cool-down", "1"},
        {"IS_FirstLevel", false, "", ""},
        {"=5", false, "", ""},
        {"IS FirstLevel=5", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto parsed = ParseRemoteOverride(c.text, &error);
        // This must be an ASSERT: the lines below dereference parsed, which is not allowed when it
        // is empty.
        ASSERT_EQ(parsed.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(parsed->key, c.key);
            EXPECT_EQ(parsed->value, c.value);
        } else {
            EXPECT_THAT(error, HasSubstr("--remote \"" + std::string(c.text) + "\""));
        }
    }
}

}  // namespace
}  // namespace hf
