#pragma once
// The game's one database file (e.g. <data-dir>/prefs.db): the preference store's table and the
// save records' table behind one connection, so a StorageTransaction groups a player action's
// preference writes and records into one commit. Shared by the two stores that read and write it.
#include <memory>
#include <string>

#include "platform/storage/StorageTransaction.h"

namespace hf {

class SqliteFile;

class StorageDatabase final : public TransactionalStore {
public:
    /// Opens or creates the file at `path` (see SqliteFile::Open for damaged, read-only and locked
    /// files). `legacyRecords` names a records-only file of an older layout: its records are copied
    /// in once, in one commit, before that file is removed; a record already here is kept.
    static std::shared_ptr<StorageDatabase> Open(const std::string& path, const std::string& legacyRecords = {});
    ~StorageDatabase() override;
    StorageDatabase(const StorageDatabase&) = delete;
    StorageDatabase& operator=(const StorageDatabase&) = delete;

    /// False when changes are kept in memory only (no file, or one that cannot be written).
    bool IsPersistent() const;

    void BeginBatch() override;
    void CommitBatch() override;

    /// Internal to the storage module; null when there is no file at all.
    SqliteFile* file() const { return file_.get(); }

private:
    explicit StorageDatabase(std::unique_ptr<SqliteFile> file);
    void Migrate(const std::string& legacyRecords);

    std::unique_ptr<SqliteFile> file_;
};

}  // namespace hf
