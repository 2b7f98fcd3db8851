/*
 * Loads the prefs table into a memory cache once, at construction; from then on the cache answers
 * reads and the table is only written. Each setter changes the cache first, then runs a prepared
 * statement and passes its outcome to the file's failure logging. db_ doubles as the switch for
 * writing: while it is null, a change stops at the cache. Every row carries a kind tag, which Load
 * checks against the value's storage class before accepting it.
 */
#include "platform/storage/SqlitePreferenceStore.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/storage/SqliteFile.h"
#include "platform/storage/StorageDatabase.h"

namespace hf {
namespace {

// A NaN float is stored as NULL.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

std::string Quoted(std::string_view key) {
    return "key \"" + std::string(key) + "\"";
}

}  // namespace

// The file pointer is borrowed from database_, so a Db must not outlive that shared database.
struct SqlitePreferenceStore::Db {
    SqliteFile* file;
    SqliteStatement put;
    SqliteStatement remove;

    // Success matters too: it re-arms the file's logging, so the next failure is reported again.
    void Finish(bool ok, std::string_view key) {
        if (ok)
            file->WriteSucceeded();
        else
            file->WriteFailed(Quoted(key));
    }
};

SqlitePreferenceStore::SqlitePreferenceStore(std::string path)
    : SqlitePreferenceStore(StorageDatabase::Open(path)) {}

SqlitePreferenceStore::SqlitePreferenceStore(std::shared_ptr<StorageDatabase> database)
    : database_(std::move(database)) {
    SqliteFile* file = database_ ? database_->file() : nullptr;
    if (!file) return;
    auto db = std::make_unique<Db>();
    db->file = file;
    db->put = file->Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    db->remove = file->Prepare("DELETE FROM prefs WHERE key = ?1");
    // Returning here leaves db_ null, so the store starts empty and runs from memory.
    if (!db->put.valid() || !db->remove.valid()) return;
    db_ = std::move(db);
    Load();
    // A file that cannot be written was read for its values; nothing goes back to it.
    if (!file->writable()) db_.reset();
}

// The statements go before the connection they were prepared on.
SqlitePreferenceStore::~SqlitePreferenceStore() { db_.reset(); }

bool SqlitePreferenceStore::IsPersistent() const { return db_ != nullptr; }

void SqlitePreferenceStore::Load() {
    auto rows = db_->file->Prepare("SELECT key, kind, value FROM prefs");
    if (!rows.valid()) return;
    int rc;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        sqlite3_stmt* s = rows.get();
        std::string_view key = rows.ColumnText(0);
        // Taken before any sqlite3_column_* read of the value, because the reported type is
        // undefined once SQLite has converted it.
        int storage = sqlite3_column_type(s, 2);
        bool read = true;
        switch (sqlite3_column_int(s, 1)) {
            case kInt: {
                int64_t v = sqlite3_column_int64(s, 2);
                // A stored 3000000000 fits int64_t but not int32_t, so it is refused rather than
                // wrapped.
                read = storage == SQLITE_INTEGER && v >= std::numeric_limits<int32_t>::min() &&
                       v <= std::numeric_limits<int32_t>::max();
                if (read) cache_.SetInt(key, static_cast<int32_t>(v));
                break;
            }
            case kFloat: {
                // A finite double beyond a float's range has no float value (the cast would be undefined).
                double v = sqlite3_column_double(s, 2);
                // NULL stands for NaN and infinities pass; 1e39 is refused, being above the float
                // maximum of about 3.4e38.
                read = storage == SQLITE_NULL ||
                       ((storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) &&
                        (std::isinf(v) || std::abs(v) <= std::numeric_limits<float>::max()));
                if (read)
                    cache_.SetFloat(key, storage == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                                : static_cast<float>(v));
                break;
            }
            case kString:
                read = storage == SQLITE_TEXT;
                if (read) cache_.SetString(key, rows.ColumnText(2));
                break;
            default:
                read = false;
        }
        // The row stays in the file until the key is written again.
        if (!read)
            Log::Info("Preference store \"" + db_->file->path() + "\": " + Quoted(key) +
                      " holds an unreadable value; it reads as absent");
    }
    // Any code but SQLITE_DONE means an error cut the scan short; rows already cached stay usable.
    if (rc != SQLITE_DONE)
        Log::Info("Preference store \"" + db_->file->path() + "\": reading stopped early (" +
                  db_->file->ErrorMessage() + "); the keys not read yet read as absent");
    rows.Reset();
}

// The setters share one put statement, so each must bind all three parameters again or a value
// from the previous call would be written.
void SqlitePreferenceStore::SetInt(std::string_view key, int32_t value) {
    cache_.SetInt(key, value);
    if (!db_) return;
    db_->put.BindText(1, key);
    db_->put.BindInt(2, kInt);
    db_->put.BindInt(3, value);
    db_->Finish(db_->put.Run(), key);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    if (!db_) return;
    db_->put.BindText(1, key);
    db_->put.BindInt(2, kFloat);
    // Load turns this NULL back into a quiet NaN, because the kind is still kFloat.
    if (std::isnan(value))
        db_->put.BindNull(3);
    else
        db_->put.BindDouble(3, value);
    db_->Finish(db_->put.Run(), key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    if (!db_) return;
    db_->put.BindText(1, key);
    db_->put.BindInt(2, kString);
    db_->put.BindText(3, value);
    db_->Finish(db_->put.Run(), key);
}

// Deleting a key that has no row still counts as a successful write.
void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    if (!db_) return;
    db_->remove.BindText(1, key);
    db_->Finish(db_->remove.Run(), key);
}

// The setters have already committed (or joined the open group), so this only asks for durability;
// a failed sync is logged by Sync and not reported to the caller.
void SqlitePreferenceStore::Save() {
    if (db_) db_->file->Sync();
}

}  // namespace hf
