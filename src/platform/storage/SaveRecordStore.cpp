/*
 * Serves save records from an in-memory map and mirrors changes into a SQLite table. The map is
 * filled once, during construction, and lookups never touch the file afterwards. Writes change the
 * map first and the file second, so a value whose file write fails still holds for the run. A null
 * db_ means the map is all there is.
 */
#include "platform/storage/SaveRecordStore.h"

#include "platform/core/Log.h"
#include "platform/storage/SqliteFile.h"
#include "platform/storage/StorageDatabase.h"

namespace hf {
namespace {

std::string Quoted(std::string_view id) {
    return "record \"" + std::string(id) + "\"";
}

}  // namespace

// Exists only while there is a writable file. Both statements are prepared once and reused for
// each write.
struct SaveRecordStore::Db {
    SqliteFile* file;
    SqliteStatement put;
    SqliteStatement remove;

    // The bindings refer to the caller's text without copying it, so id and text must stay alive
    // until Run returns. Run also clears the bindings for the next use.
    bool PutOne(std::string_view id, std::string_view text) {
        put.BindText(1, id);
        put.BindText(2, text);
        return put.Run();
    }
    void Finish(bool ok, std::string_view what) {
        if (ok)
            file->WriteSucceeded();
        else
            file->WriteFailed(what);
    }
};

SaveRecordStore::SaveRecordStore() = default;

SaveRecordStore::SaveRecordStore(std::string path) : SaveRecordStore(StorageDatabase::Open(path)) {}

SaveRecordStore::SaveRecordStore(std::shared_ptr<StorageDatabase> database) : database_(std::move(database)) {
    SqliteFile* file = database_ ? database_->file() : nullptr;
    if (!file) return;
    auto db = std::make_unique<Db>();
    db->file = file;
    db->put = file->Prepare("INSERT OR REPLACE INTO records (id, text) VALUES (?1, ?2)");
    db->remove = file->Prepare("DELETE FROM records WHERE id = ?1");
    if (!db->put.valid() || !db->remove.valid()) return;
    // Load reads through db_, so it has to be set first, even for a file that turns out not to be
    // writable.
    db_ = std::move(db);
    Load();
    // A file that cannot be written was read for its records; nothing goes back to it.
    if (!file->writable()) db_.reset();
}

// The statements go before the connection they were prepared on.
SaveRecordStore::~SaveRecordStore() { db_.reset(); }

void SaveRecordStore::Load() {
    auto rows = db_->file->Prepare("SELECT id, text FROM records");
    if (!rows.valid()) return;
    int rc;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        // The view points into SQLite's row and dies at the next Step, so the map stores a copy.
        // The column type is checked before ColumnText, whose conversion would make a number look
        // like text.
        std::string_view id = rows.ColumnText(0);
        // The row stays in the file until the record is written again.
        if (sqlite3_column_type(rows.get(), 1) != SQLITE_TEXT)
            Log::Info("Save-record store \"" + db_->file->path() + "\": " + Quoted(id) +
                      " is not text; it reads as absent");
        else
            records_.emplace(id, rows.ColumnText(1));
    }
    if (rc != SQLITE_DONE)
        Log::Info("Save-record store \"" + db_->file->path() + "\": reading stopped early (" +
                  db_->file->ErrorMessage() + "); the records not read yet read as absent");
    rows.Reset();
}

std::optional<std::string> SaveRecordStore::Get(std::string_view id) const {
    auto it = records_.find(id);
    if (it == records_.end()) return std::nullopt;
    return it->second;
}

void SaveRecordStore::Put(std::string_view id, std::string_view text) {
    auto it = records_.find(id);
    if (it == records_.end())
        records_.emplace(id, text);
    else
        it->second = text;
    if (db_) db_->Finish(db_->PutOne(id, text), Quoted(id));
}

void SaveRecordStore::PutMany(const std::vector<std::pair<std::string, std::string>>& records) {
    for (const auto& [id, text] : records) records_.insert_or_assign(id, text);
    if (!db_ || records.empty()) return;
    db_->file->Begin();
    bool ok = true;
    for (auto it = records.begin(); ok && it != records.end(); ++it) ok = db_->PutOne(it->first, it->second);
    // Must come before Commit: a failure reported while the group is open marks it, and Commit
    // then rolls the whole batch back.
    if (!ok) db_->Finish(false, std::to_string(records.size()) + " records in one batch");
    if (db_->file->Commit() && ok) db_->file->WriteSucceeded();
}

void SaveRecordStore::Remove(std::string_view id) {
    auto it = records_.find(id);
    if (it != records_.end()) records_.erase(it);
    // The delete runs even if the map had no such id, because a row that Load skipped as not text
    // may still be in the file.
    if (db_) {
        db_->remove.BindText(1, id);
        db_->Finish(db_->remove.Run(), Quoted(id));
    }
}

std::vector<std::string> SaveRecordStore::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(records_.size());
    for (const auto& entry : records_) ids.push_back(entry.first);
    return ids;
}

void SaveRecordStore::Save() {
    if (db_) db_->file->Sync();
}

}  // namespace hf
