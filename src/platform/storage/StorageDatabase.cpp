/*
 * Owns the database file that stores can share and forwards batches to it. Open yields an object
 * even when no file could be opened, and batches then do nothing. Given the path of an old record
 * file, Open also has its records moved in: Migrate reads them into memory, inserts them as one
 * group, and deletes the old file only after that has succeeded.
 */
#include "platform/storage/StorageDatabase.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/SqliteFile.h"
#include "platform/storage/StorageSchema.h"

namespace hf {

std::shared_ptr<StorageDatabase> StorageDatabase::Open(const std::string& path, const std::string& legacyRecords) {
    std::shared_ptr<StorageDatabase> db(new StorageDatabase(SqliteFile::Open(path, "Storage", storage_schema::kTables)));
    if (!legacyRecords.empty() && db->IsPersistent() && std::filesystem::exists(legacyRecords))
        db->Migrate(legacyRecords);
    return db;
}

StorageDatabase::StorageDatabase(std::unique_ptr<SqliteFile> file) : file_(std::move(file)) {}

// The registered pointer must not outlive this object; a registration of another database is left
// alone.
StorageDatabase::~StorageDatabase() {
    if (StorageTransaction::Registered() == this) StorageTransaction::Register(nullptr);
}

bool StorageDatabase::IsPersistent() const { return file_ && file_->writable(); }

void StorageDatabase::BeginBatch() {
    if (file_) file_->Begin();
}

void StorageDatabase::CommitBatch() {
    if (file_) file_->Commit();
}

void StorageDatabase::Migrate(const std::string& legacyRecords) {
    auto old = SqliteFile::Open(legacyRecords, "Old save-record store", storage_schema::kRecordsOnly);
    if (!old || !old->writable()) return;  // logged; it stays for a later start
    std::vector<std::pair<std::string, std::string>> rows;
    auto read = old->Prepare("SELECT id, text FROM records");
    if (!read.valid()) return;
    int rc;
    while ((rc = read.Step()) == SQLITE_ROW)
        if (sqlite3_column_type(read.get(), 1) == SQLITE_TEXT) rows.emplace_back(read.ColumnText(0), read.ColumnText(1));
    read.Reset();
    // A partial list must not go further, because the old file is deleted at the end.
    if (rc != SQLITE_DONE) {
        Log::Info("Old save-record store \"" + legacyRecords + "\" could not be read whole (" + old->ErrorMessage() +
                  "); it is kept and read again at the next start");
        return;
    }
    // Records already here are newer: a kill between the commit and the removal below repeats this.
    auto put = file_->Prepare("INSERT OR IGNORE INTO records (id, text) VALUES (?1, ?2)");
    if (!put.valid()) return;
    file_->Begin();
    bool ok = true;
    for (auto& [id, text] : rows) {
        put.BindText(1, id);
        put.BindText(2, text);
        if (!put.Run()) {
            ok = false;
            file_->WriteFailed("record \"" + id + "\" from \"" + legacyRecords + "\"");
            break;
        }
    }
    // Commit runs first even after a failed insert, as it has to close the group. The ok flag is
    // still needed: if grouping was not possible, Commit returns true whatever the inserts did.
    if (!file_->Commit() || !ok) {
        Log::Info("Old save-record store \"" + legacyRecords + "\" could not be moved into \"" + file_->path() +
                  "\"; it is kept and tried again at the next start");
        return;
    }
    // The connection closes before its files are removed. The main file goes last, since its
    // presence is what makes Open call Migrate again after an interrupted removal.
    old.reset();
    std::error_code ec;
    for (const char* side : {"-wal", "-shm", "-journal"}) std::filesystem::remove(legacyRecords + side, ec);
    std::filesystem::remove(legacyRecords, ec);
    Log::Info("Moved " + std::to_string(rows.size()) + " save records from \"" + legacyRecords + "\" into \"" +
              file_->path() + "\"");
}

}  // namespace hf
