// The shared database file: one commit per action, the move from the two-file layout, and files
// this process may not write.
#include "platform/storage/StorageDatabase.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/storage/SaveRecordStore.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/storage/StorageTransaction.h"
#include "support/Sql.h"

namespace hf {
namespace {

using storage_test::FileIn;
using test::RunSql;
using test::TempDir;

// What a kill at this instant would leave: a copy of the file and its log, opened afresh.
struct Copy {
    // The log is copied along with the database because a commit may still sit there and not yet
    // in the main file. Copying into a second folder lets the copy be opened while the original is
    // in use.
    Copy(const TempDir& from, const TempDir& to) {
        for (const char* name : {"prefs.db", "prefs.db-wal"})
            if (storage_test::Exists(FileIn(from, name)))
                test::WriteFile(FileIn(to, name), test::ReadFile(FileIn(from, name)));
        database = StorageDatabase::Open(FileIn(to, "prefs.db"));
        prefs = std::make_unique<SqlitePreferenceStore>(database);
        records = std::make_unique<SaveRecordStore>(database);
    }
    std::shared_ptr<StorageDatabase> database;
    std::unique_ptr<SqlitePreferenceStore> prefs;
    std::unique_ptr<SaveRecordStore> records;
};

// The two stores share one database, which is declared first because members are initialised in
// that order and both stores are built from it.
struct Game {
    explicit Game(const TempDir& dir)
        : database(StorageDatabase::Open(FileIn(dir, "prefs.db"))), prefs(database), records(database) {
        // Guards are created without arguments, so this registration is how they find the
        // database. Without it each write would commit alone.
        StorageTransaction::Register(database.get());
    }
    std::shared_ptr<StorageDatabase> database;
    SqlitePreferenceStore prefs;
    SaveRecordStore records;
};

TEST(StorageTransaction, NothingOfAnActionIsInTheFileUntilItsOutermostGuardEnds) {
    TempDir dir;
    Game game(dir);
    game.prefs.SetInt("money", 1000);
    {
        StorageTransaction purchase;
        game.prefs.SetInt("money", 0);
        {
            StorageTransaction inner;
            game.records.PutMany({{"Block/1", "bought"}, {"Board", "[1]"}});
        }
        game.prefs.DeleteKey("offer");
        EXPECT_EQ(game.prefs.GetInt("money"), 0) << "the game reads its writes at once";
        TempDir killed;
        // Taken while the outer guard is open but after the inner one has ended. The copy still
        // shows 1000 and no block, although the live store already reads 0.
        Copy now(dir, killed);
        EXPECT_EQ(now.prefs->GetInt("money"), 1000);
        EXPECT_EQ(now.records->Get("Block/1"), std::nullopt) << "an inner guard does not commit";
    }
    // A fresh folder keeps this copy apart from the files of the first one, which is still open
    // when that scope's work is done.
    TempDir later;
    Copy after(dir, later);
    EXPECT_EQ(after.prefs->GetInt("money"), 0);
    EXPECT_EQ(after.records->Get("Block/1"), "bought");
    EXPECT_EQ(after.records->Get("Board"), "[1]");
}

TEST(StorageTransaction, AGuardWithoutAStoreLeavesEachWriteToCommitAlone) {
    TempDir dir;
    SqlitePreferenceStore prefs(FileIn(dir, "prefs.db"));
    // The registration outlives a single test, so it is cleared here in case an earlier one left
    // its database behind.
    StorageTransaction::Register(nullptr);
    StorageTransaction guard;
    prefs.SetInt("money", 7);
    TempDir killed;
    // The guard is still alive at this point, so finding 7 in the copy shows that the write did
    // not wait for it.
    Copy now(dir, killed);
    EXPECT_EQ(now.prefs->GetInt("money"), 7);
}

// Builds a database file holding just the records table; the second statement fills it.
void WriteOldRecords(const std::string& path, const char* sql) {
    RunSql(path, "CREATE TABLE records (id TEXT NOT NULL PRIMARY KEY, text TEXT NOT NULL) WITHOUT ROWID;");
    RunSql(path, sql);
}

TEST(StorageDatabase, MovesTheRecordsOfTheOldRecordsFileInOnceKeepingNewerOnes) {
    TempDir dir;
    const std::string old = FileIn(dir, "saves.db");
    {
        // The scope closes the database before the next Open, which would otherwise find the file
        // in use and keep nothing.
        Game game(dir);
        game.prefs.SetInt("CurrentLevel", 12);
        game.records.Put("Board/Slots", "new");
    }
    WriteOldRecords(old, "INSERT INTO records VALUES ('Board/Slots', 'old'), ('Village', '[3]');");
    {
        LogCapture log;
        auto database = StorageDatabase::Open(FileIn(dir, "prefs.db"), old);
        SaveRecordStore records(database);
        SqlitePreferenceStore prefs(database);
        // The count covers both rows of the old file, including Board/Slots, whose old text gives
        // way to the newer one.
        EXPECT_TRUE(log.Contains("Moved 2 save records")) << log.lines().front();
        EXPECT_EQ(records.Get("Board/Slots"), "new") << "a record already moved is newer than the old file's";
        EXPECT_EQ(records.Get("Village"), "[3]");
        EXPECT_EQ(prefs.GetInt("CurrentLevel"), 12);
    }
    EXPECT_FALSE(storage_test::Exists(old));
    LogCapture log;
    // The same old path is passed again. With that file gone there is nothing to move, so the log
    // stays empty and Village has to come from prefs.db.
    auto database = StorageDatabase::Open(FileIn(dir, "prefs.db"), old);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(SaveRecordStore(database).Get("Village"), "[3]");
}

TEST(StorageDatabase, AFileInUseStillLoadsItsProgressAndSaysNothingIsSaved) {
    TempDir dir;
    Game first(dir);
    first.prefs.SetInt("CurrentLevel", 9);
    first.records.Put("Board/Slots", "[2,2]");
    LogCapture log;
    // The first game still holds the file, so this second open can read the progress but cannot
    // become its writer.
    auto database = StorageDatabase::Open(FileIn(dir, "prefs.db"));
    SqlitePreferenceStore prefs(database);
    SaveRecordStore records(database);
    EXPECT_TRUE(log.Contains("nothing this run changes will be kept")) << log.lines().front();
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_FALSE(records.IsPersistent());
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 9);
    EXPECT_EQ(records.Get("Board/Slots"), "[2,2]");
    // The change is visible to this run alone: the second store reads 10 while the first, still
    // able to write, keeps 9.
    prefs.SetInt("CurrentLevel", 10);
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 10);
    first.prefs.SetInt("money", 3);
    EXPECT_EQ(first.prefs.GetInt("CurrentLevel"), 9);
}

}  // namespace
}  // namespace hf
