#pragma once
// The records of the per-component save service: a stable record identity mapped to one text
// record (JSON text), kept in the "records" table of the game's database file with a cache in memory.
// Put, PutMany and Remove are each one atomic commit before they return, or join the commit of the
// StorageTransaction under way: after the process is killed at any moment a record holds its old or
// its new text, and a PutMany landed whole or not at all. A damaged file is logged, moved aside
// ("<path>.damaged-N") and the store starts empty; a file that cannot be written is read and the
// changes are kept in memory for the run, and so is everything when there is no file at all.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hf {

class StorageDatabase;

class SaveRecordStore {
public:
    /// Keeps the records in memory only (tests of the save service).
    SaveRecordStore();
    /// Opens or creates a database of its own at `path`; the folder must exist. Never fails: see above.
    explicit SaveRecordStore(std::string path);
    /// Uses the shared database (which the preferences may use too).
    explicit SaveRecordStore(std::shared_ptr<StorageDatabase> database);
    /// Closes the file cleanly (its log is checkpointed into it).
    ~SaveRecordStore();
    SaveRecordStore(const SaveRecordStore&) = delete;
    SaveRecordStore& operator=(const SaveRecordStore&) = delete;

    /// The record stored under `id`, or none.
    std::optional<std::string> Get(std::string_view id) const;
    /// Stores or replaces one record. A failed write (full disk) is logged; the record still holds
    /// for the rest of the run.
    void Put(std::string_view id, std::string_view text);
    /// Stores or replaces every record in one transaction. A later duplicate id wins.
    void PutMany(const std::vector<std::pair<std::string, std::string>>& records);
    /// Removes the record; nothing happens when there is none.
    void Remove(std::string_view id);
    /// Every stored identity, in ascending byte order.
    std::vector<std::string> Ids() const;

    /// Durable even against a power cut soon after, without waiting on the disk (SqliteFile::Sync).
    void Save();

    /// False when the records are kept in memory only.
    bool IsPersistent() const { return db_ != nullptr; }

private:
    struct Db;
    void Load();

    std::map<std::string, std::string, std::less<>> records_;
    std::shared_ptr<StorageDatabase> database_;
    std::unique_ptr<Db> db_;  ///< null without a file to write
};

}  // namespace hf
