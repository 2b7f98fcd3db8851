/*
 * Runs one scenario of puts, batch puts, removals and lookups against a store held in memory, one
 * on a file, and one that is closed and reopened midway, expecting the same answers from all
 * three. The parameter decides what Open builds and whether Reopen does anything, so the scenario
 * itself has no branches. Two separate tests cover a file with unreadable contents and a path
 * whose folder does not exist.
 */
#include "platform/storage/SaveRecordStore.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/storage/StorageTestSupport.h"

namespace hf {
namespace {

using storage_test::FileIn;
using test::TempDir;
using Records = std::vector<std::pair<std::string, std::string>>;

using storage_test::Backend;

class SaveRecordSemantics : public ::testing::TestWithParam<Backend> {
protected:
    // Both SQLite parameters name the same file in dir_, so a second call finds what the first
    // store wrote.
    std::unique_ptr<SaveRecordStore> Open() {
        if (GetParam() == Backend::Memory) return std::make_unique<SaveRecordStore>();
        return std::make_unique<SaveRecordStore>(FileIn(dir_, "saves.db"));
    }
    // Reopens the persistent backend to show the state came back from the file.
    void Reopen(std::unique_ptr<SaveRecordStore>& store) {
        if (GetParam() != Backend::SqliteReopened) return;
        // The old store must let go of the file first: assigning the result of Open() directly
        // would open the file while it is still in use.
        store.reset();
        store = Open();
    }
    TempDir dir_;
};

TEST_P(SaveRecordSemantics, PutReplaceRemoveAndList) {
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->Get("Slot/1"), std::nullopt);
    store->Put("Slot/1", R"({"level":1})");
    store->Put("Slot/1", R"({"level":2})");
    store->Put("Board", std::string_view{});
    store->PutMany({{"Village/b", "{}"}, {"Village/a", "[1]"}, {"Village/b", "[2]"}});
    store->Put("x'); DROP TABLE records; --", "'");
    store->Remove("nothing here");
    Reopen(store);
    EXPECT_EQ(store->Get("Slot/1"), R"({"level":2})");
    EXPECT_EQ(store->Get("Board"), "");
    EXPECT_EQ(store->Get("Village/b"), "[2]") << "a later duplicate in one batch wins";
    // Ids come back sorted with capitals before small letters, so the id starting with x is last.
    // That id holds a quote and SQL, and survives only if ids are handled as data.
    EXPECT_EQ(store->Ids(), (std::vector<std::string>{"Board", "Slot/1", "Village/a", "Village/b",
                                                      "x'); DROP TABLE records; --"}));
    store->Remove("Slot/1");
    store->PutMany({});
    Reopen(store);
    EXPECT_EQ(store->Get("Slot/1"), std::nullopt);
    EXPECT_EQ(store->Ids().size(), 4u);
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

INSTANTIATE_TEST_SUITE_P(Backends, SaveRecordSemantics,
                         ::testing::Values(Backend::Memory, Backend::Sqlite, Backend::SqliteReopened),
                         storage_test::BackendName);

TEST(SaveRecordStore, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    const std::string path = FileIn(dir, "saves.db");
    test::WriteFile(path, storage_test::Garbage('s'));
    LogCapture log;
    SaveRecordStore store(path);
    EXPECT_TRUE(log.Contains("\"" + path + "\""));
    EXPECT_EQ(test::ReadFile(path + ".damaged-1"), storage_test::Garbage('s'));
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.Ids().empty());
}

TEST(SaveRecordStore, UnwritableFolderKeepsRecordsInMemory) {
    TempDir dir;
    const std::string path = FileIn(dir, "missing/saves.db");
    LogCapture log;
    SaveRecordStore store(path);
    EXPECT_TRUE(log.Contains("\"" + path + "\""));
    EXPECT_FALSE(store.IsPersistent());
    store.PutMany({{"a", "1"}});
    // Saving without a file behind the store must leave the records readable.
    store.Save();
    EXPECT_EQ(store.Get("a"), "1");
}

}  // namespace
}  // namespace hf
