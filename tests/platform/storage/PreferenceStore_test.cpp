/*
 * Holds the in-memory and SQLite preference stores to the same rules, then tests what the SQLite
 * store does with its file. A shared table of writes and expected values runs against memory, an
 * open database and a database that was closed and reopened. The later tests damage, block or
 * share the file and check three things: what is logged, what is left on disk and whether the
 * store still answers. Stores are often confined to inner blocks because closing one finishes its
 * writes and releases the file.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <variant>

#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/storage/StorageTestSupport.h"
#include "support/Sql.h"

namespace hf {
namespace {

using storage_test::FileIn;
using test::RunSql;
using test::TempDir;

// Marks a key that must not exist, which the table has to tell apart from a stored empty string or
// zero.
struct Absent {};
using Held = std::variant<Absent, int32_t, float, std::string>;

// One row of the table: act performs the writes on key, and expected is what the store must hold
// afterwards. All rows share one store, so keys must be unique or one row would overwrite
// another's result.
struct Case {
    const char* name;
    std::string key;
    std::function<void(PreferenceStore&, const std::string&)> act;
    Held expected;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"absent", "absent", [](PreferenceStore&, const std::string&) {}, Absent{}},
        {"int", "int", [](PreferenceStore& s, const std::string& k) { s.SetInt(k, 42); }, int32_t{42}},
        {"int min", "int_min",
         [](PreferenceStore& s, const std::string& k) { s.SetInt(k, std::numeric_limits<int32_t>::min()); },
         std::numeric_limits<int32_t>::min()},
        {"int max", "int_max",
         [](PreferenceStore& s, const std::string& k) { s.SetInt(k, std::numeric_limits<int32_t>::max()); },
         std::numeric_limits<int32_t>::max()},
        {"float", "float", [](PreferenceStore& s, const std::string& k) { s.SetFloat(k, 2.5f); }, 2.5f},
        {"float not a double", "float_third",
         [](PreferenceStore& s, const std::string& k) { s.SetFloat(k, 1.0f / 3); }, 1.0f / 3},
        {"negative zero", "float_neg_zero",
         [](PreferenceStore& s, const std::string& k) { s.SetFloat(k, -0.0f); }, -0.0f},
        {"infinity", "float_inf",
         [](PreferenceStore& s, const std::string& k) {
             // The special floats are here because a store that went through text or a plain SQL
             // number could lose them: SQLite, for one, turns a NaN bound as a REAL into NULL.
             s.SetFloat(k, -std::numeric_limits<float>::infinity());
         },
         -std::numeric_limits<float>::infinity()},
        {"not a number", "float_nan",
         [](PreferenceStore& s, const std::string& k) {
             s.SetFloat(k, std::numeric_limits<float>::quiet_NaN());
         },
         std::numeric_limits<float>::quiet_NaN()},
        {"string", "string", [](PreferenceStore& s, const std::string& k) { s.SetString(k, "hello, world"); },
         std::string("hello, world")},
        {"empty string is a value", "string_empty",
         [](PreferenceStore& s, const std::string& k) { s.SetString(k, std::string_view{}); }, std::string()},
        {"string with zero byte", "string_nul",
         [](PreferenceStore& s, const std::string& k) { s.SetString(k, std::string("a\0b", 3)); },
         std::string("a\0b", 3)},
        {"string then int", "replace_to_int",
         [](PreferenceStore& s, const std::string& k) {
             // The next few rows change the type under one key. The last write decides the type as
             // well as the value, so the earlier type's getter must then return its fallback.
             s.SetString(k, "7");
             s.SetInt(k, 7);
         },
         int32_t{7}},
        {"int then float", "replace_to_float",
         [](PreferenceStore& s, const std::string& k) {
             s.SetInt(k, 3);
             s.SetFloat(k, 3.0f);
         },
         3.0f},
        {"float then string", "replace_to_string",
         [](PreferenceStore& s, const std::string& k) {
             s.SetFloat(k, 1.5f);
             s.SetString(k, "1.5");
         },
         std::string("1.5")},
        {"last write wins", "rewritten",
         [](PreferenceStore& s, const std::string& k) {
             s.SetInt(k, 1);
             s.SetInt(k, 2);
         },
         int32_t{2}},
        {"deleted", "deleted",
         [](PreferenceStore& s, const std::string& k) {
             s.SetString(k, "gone");
             s.DeleteKey(k);
         },
         Absent{}},
        {"deleting an absent key", "never_set",
         [](PreferenceStore& s, const std::string& k) { s.DeleteKey(k); }, Absent{}},
        {"written again after delete", "revived",
         [](PreferenceStore& s, const std::string& k) {
             s.SetInt(k, 1);
             s.DeleteKey(k);
             s.SetFloat(k, 9.0f);
         },
         9.0f},
        {"empty key", "", [](PreferenceStore& s, const std::string& k) { s.SetInt(k, 5); }, int32_t{5}},
        {"key that looks like SQL", "x'); DROP TABLE prefs; --",
         [](PreferenceStore& s, const std::string& k) { s.SetString(k, "'; DELETE FROM prefs; --"); },
         std::string("'; DELETE FROM prefs; --")},
    };
    return cases;
}

// Compares bits, because == treats -0.0 and 0.0 as equal and NaN as unequal to itself. Any NaN
// matches any other, so its payload need not survive.
bool SameFloat(float a, float b) {
    return std::isnan(a) ? std::isnan(b) : std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// Checks what every getter says: the held type gives its value, every other getter the fallback.
void ExpectHolds(const PreferenceStore& store, const Case& c) {
    SCOPED_TRACE(c.name);
    // The fallbacks differ from all the values in the table, so a getter that returns one cannot
    // be mistaken for one that found a stored value.
    constexpr int32_t kIntFallback = -77;
    constexpr float kFloatFallback = -7.75f;
    const std::string kStringFallback = "fallback";
    const Held& want = c.expected;
    EXPECT_EQ(store.HasKey(c.key), !std::holds_alternative<Absent>(want));
    // get_if gives null when another type is held, so at most one of these three pointers is set,
    // and none for Absent.
    const auto* i = std::get_if<int32_t>(&want);
    const auto* f = std::get_if<float>(&want);
    const auto* s = std::get_if<std::string>(&want);
    EXPECT_EQ(store.GetInt(c.key, kIntFallback), i ? *i : kIntFallback);
    float gotFloat = store.GetFloat(c.key, kFloatFallback);
    EXPECT_TRUE(SameFloat(gotFloat, f ? *f : kFloatFallback)) << gotFloat;
    EXPECT_EQ(store.GetString(c.key, kStringFallback), s ? *s : kStringFallback);
}

using storage_test::Backend;

class PreferenceSemantics : public ::testing::TestWithParam<Backend> {
protected:
    // Each call for a SQLite backend opens the same path in dir_, which is how the reopened
    // variant finds the data of the store before it.
    std::unique_ptr<PreferenceStore> Open() {
        if (GetParam() == Backend::Memory) return std::make_unique<MemoryPreferenceStore>();
        return std::make_unique<SqlitePreferenceStore>(FileIn(dir_, "prefs.db"));
    }
    TempDir dir_;
};

TEST_P(PreferenceSemantics, EveryGetterAgreesWithTheLastWrite) {
    LogCapture log;
    auto store = Open();
    // All the writes happen before the first check, so the rows are also tested for not disturbing
    // each other.
    for (const auto& c : Cases()) c.act(*store, c.key);
    if (GetParam() == Backend::SqliteReopened) {
        // The old store has to be gone before Open runs: assigning directly would construct the
        // new one while the file is still in use, and it would then run in memory.
        store.reset();
        store = Open();
    }
    for (const auto& c : Cases()) ExpectHolds(*store, c);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

INSTANTIATE_TEST_SUITE_P(Backends, PreferenceSemantics,
                         ::testing::Values(Backend::Memory, Backend::Sqlite, Backend::SqliteReopened),
                         storage_test::BackendName);

TEST(SqlitePreferenceStore, SaveReturnsAtOnceAndWhatItSyncsReopensFromTheDisk) {
    TempDir dir, copy;
    LogCapture log;
    {
        SqlitePreferenceStore store(FileIn(dir, "prefs.db"));
        store.SetInt("level", 12);
        store.SetString("name", "Ada");
        store.Save();
        // This write comes after a Save that may still be under way; the value 13 must win over
        // the 12 handed over earlier.
        store.SetInt("level", 13);
        store.Save();
    }
    // Closed: the syncs have ended and the log is in the main file, which alone reopens.
    EXPECT_FALSE(storage_test::Exists(FileIn(dir, "prefs.db-wal")));
    // Only the main file is copied, so anything still held in a side file would be missing from
    // the reopened store.
    test::WriteFile(FileIn(copy, "prefs.db"), test::ReadFile(FileIn(dir, "prefs.db")));
    SqlitePreferenceStore reopened(FileIn(copy, "prefs.db"));
    EXPECT_EQ(reopened.GetInt("level"), 13);
    EXPECT_EQ(reopened.GetString("name"), "Ada");
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// Each way a file can be unusable; `damage` leaves the damaged store at the path.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> damage;
};

class DamagedPreferenceFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPreferenceFile, IsLoggedMovedAsideIntactAndReplacedByAnEmptyStore) {
    TempDir dir;
    const std::string path = FileIn(dir, "prefs.db");
    GetParam().damage(path);
    // Taken before the store opens the path, since opening moves the file aside; these bytes are
    // the reference for proving that the moved copy is intact.
    const std::string before = test::ReadFile(path);
    const bool hadLog = storage_test::Exists(path + "-wal");
    const std::string logBefore = hadLog ? test::ReadFile(path + "-wal") : "";

    {
        LogCapture log;
        SqlitePreferenceStore store(path);
        // The capture is declared before the store because the message is logged during
        // construction. ASSERT stops here if the list is empty, before the first line is indexed.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("\"" + path + "\""), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("damaged"), std::string::npos) << log.lines()[0];
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("money"));
        // Written to the replacement store, to show at the end that the new file at the original
        // path really persists.
        store.SetFloat("money", 500.0f);
    }
    EXPECT_EQ(test::ReadFile(path + ".damaged-1"), before);
    if (hadLog) {
        // The write-ahead log moves with its database under a matching name, because the main file
        // alone may lack what the log holds.
        EXPECT_EQ(test::ReadFile(path + ".damaged-1-wal"), logBefore);
    }
    LogCapture log;
    SqlitePreferenceStore reopened(path);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(reopened.GetFloat("money"), 500.0f);
}

// The damage ranges from bytes that are no database, through valid databases with the wrong tables
// or columns, to a good file cut short. The names become part of the test names, so they may not
// contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedPreferenceFile,
    ::testing::Values(
        Damage{"NotADatabase",
               [](const std::string& p) { test::WriteFile(p, storage_test::Garbage('x')); }},
        Damage{"NotADatabaseWithLog",
               [](const std::string& p) {
                   test::WriteFile(p, storage_test::Garbage('x'));
                   test::WriteFile(p + "-wal", storage_test::Garbage('w'));
               }},
        Damage{"ForeignSchema",
               [](const std::string& p) { RunSql(p, "CREATE TABLE scores (name TEXT, points INT)"); }},
        Damage{
            "WrongColumns",
            [](const std::string& p) { RunSql(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT)"); }},
        Damage{"Truncated",
               [](const std::string& p) {
                   {
                       SqlitePreferenceStore store(p);
                       // 400 values of 200 characters come to at least 80,000 bytes, enough for
                       // many pages, so cutting the file in half removes pages the database needs.
                       for (int i = 0; i < 400; ++i)
                           store.SetString("key" + std::to_string(i), std::string(200, 'v'));
                   }
                   std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
               }},
        Damage{"UnreadableSchema",
               [](const std::string& p) {
                   // The table is first created properly, then its stored definition is replaced
                   // by SQL that does not parse. The file is still a database, but SQLite cannot
                   // load its schema.
                   RunSql(p,
                          "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, value) "
                          "WITHOUT ROWID; PRAGMA writable_schema=ON; "
                          "UPDATE sqlite_master SET sql = 'CREATE TABLE prefs (' WHERE name = 'prefs';");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferenceStore, ASecondDamagedFileNeverOverwritesTheFirst) {
    TempDir dir;
    const std::string path = FileIn(dir, "prefs.db");
    test::WriteFile(path, storage_test::Garbage('a'));
    { SqlitePreferenceStore store(path); }
    // The first store has already moved the 'a' file to .damaged-1, so the path is free to be
    // damaged again with different content.
    test::WriteFile(path, storage_test::Garbage('b'));
    LogCapture log;
    SqlitePreferenceStore store(path);
    EXPECT_TRUE(log.Contains(path + ".damaged-2"));
    EXPECT_EQ(test::ReadFile(path + ".damaged-1"), storage_test::Garbage('a'));
    EXPECT_EQ(test::ReadFile(path + ".damaged-2"), storage_test::Garbage('b'));
}

TEST(SqlitePreferenceStore, UnwritableFolderFallsBackToMemoryForTheRun) {
    TempDir dir;
    // A regular file stands where the path needs a folder, so the database cannot be created,
    // whatever rights the user running the test has.
    test::WriteFile(FileIn(dir, "file"), "not a folder");
    const std::string path = FileIn(dir, "file/prefs.db");
    LogCapture log;
    SqlitePreferenceStore store(path);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("\"" + path + "\""), std::string::npos) << log.lines()[0];
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("level", 3);
    // Save has no file to write to here and must simply leave the values readable.
    store.Save();
    EXPECT_EQ(store.GetInt("level"), 3);
}

TEST(SqlitePreferenceStore, AFileInUseIsLeftAloneAndTheSecondStoreRunsInMemory) {
    TempDir dir;
    const std::string path = FileIn(dir, "prefs.db");
    SqlitePreferenceStore first(path);
    first.SetInt("level", 4);
    LogCapture log;
    // The first store still holds the file. A busy file must not be taken for a damaged one, since
    // moving it aside would pull it from under its owner.
    SqlitePreferenceStore second(path);
    EXPECT_FALSE(second.IsPersistent());
    EXPECT_TRUE(log.Contains(path));
    EXPECT_FALSE(storage_test::Exists(path + ".damaged-1"));
    first.SetInt("level", 5);
    EXPECT_EQ(first.GetInt("level"), 5);
}

TEST(SqlitePreferenceStore, AnUnreadableRowIsLoggedAndReadsAsAbsent) {
    TempDir dir;
    const std::string path = FileIn(dir, "prefs.db");
    {
        SqlitePreferenceStore store(path);
        store.SetInt("good", 1);
        store.SetInt("bad", 2);
    }
    // The row's kind still says integer while its value is now text, so this one row contradicts
    // itself and the rest of the table remains valid.
    RunSql(path, "UPDATE prefs SET value = 'two' WHERE key = 'bad'");
    LogCapture log;
    SqlitePreferenceStore store(path);
    EXPECT_TRUE(log.Contains("\"bad\""));
    EXPECT_TRUE(log.Contains(path));
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_EQ(store.GetInt("good"), 1);
    // One bad row costs only that key: the file stays in place and the other values are still
    // read.
    EXPECT_FALSE(storage_test::Exists(path + ".damaged-1"));
}

}  // namespace
}  // namespace hf
