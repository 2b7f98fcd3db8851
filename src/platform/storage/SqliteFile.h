#pragma once
// Internal to the storage module: the SQLite plumbing shared by the preference store and the
// save-record store (opening with crash-safe settings, checking a file, moving a damaged file aside).
#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace hf {

/// Syncs a file to the disk on a thread of its own, so whoever asks never waits on the disk.
/// Requests made while a sync runs are served by one more sync after it.
class BackgroundSync {
public:
    explicit BackgroundSync(std::string path) : path_(std::move(path)) {}
    /// Waits for the sync under way and any asked for.
    ~BackgroundSync();
    BackgroundSync(const BackgroundSync&) = delete;
    BackgroundSync& operator=(const BackgroundSync&) = delete;

    /// Everything written to the file before this call reaches the disk soon after.
    void Request();
    /// Why the last sync failed, once; empty when none did since the last call.
    std::string TakeFailure();

private:
    void Run();

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    uint64_t asked_ = 0, served_ = 0;
    bool stop_ = false;
    std::string failure_;
    std::thread thread_;  // started by the first request
};

/// A prepared statement, reused for the life of its connection. Each Bind* binds a 1-based
/// parameter; Run() steps a write to completion and resets, keeping it ready for the next call.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(SqliteStatement&&) noexcept = default;
    SqliteStatement& operator=(SqliteStatement&&) noexcept = default;

    explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}

    bool valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_.get(); }

    void BindInt(int index, int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view value);
    void BindNull(int index);

    /// Steps to the end and resets; false on any failure (the connection's error message says why).
    bool Run();
    /// Steps once: SQLITE_ROW, SQLITE_DONE or an error code. Call Reset() when finished reading.
    int Step();
    void Reset();

    std::string_view ColumnText(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

/// One open database file with the tables of its schemas. Outside Begin/Commit every write is its
/// own atomic commit; between them, all writes land in one commit.
class SqliteFile {
public:
    struct Column {
        std::string_view name;
        std::string_view type;  ///< declared type as SQLite reports it ("" for none)
        bool notNull;
        int primaryKey;  ///< 1-based position in the primary key, 0 when not part of it
    };
    struct Schema {
        std::string_view table;
        std::string_view createSql;
        std::span<const Column> columns;
    };

    /// Opens or creates the database at `path` (its folder must exist). A table of `tables` that
    /// is missing is created. A file that is not a database, fails its quick check, holds none of
    /// the tables or a table with other columns is logged, moved aside to "<path>.damaged-N" (with
    /// its -wal, -shm and -journal files; N never reuses an existing name) and replaced by a fresh
    /// file. When the file exists but cannot be written (read-only, locked by another instance),
    /// a private copy of it is opened instead so the stored data still loads: writable() is false
    /// and the caller keeps its changes in memory. Returns null, after logging, when not even that
    /// can be had (folder missing, damaged file that cannot be moved). `label` names the store in
    /// log lines ("Preference store").
    static std::unique_ptr<SqliteFile> Open(const std::string& path, std::string_view label,
                                            std::span<const Schema> tables);

    /// Closes the connection; SQLite checkpoints the log into the main file on close.
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    /// Null statement (after logging) when the SQL does not compile.
    SqliteStatement Prepare(std::string_view sql);
    /// Makes every commit so far durable even against a power cut, without the caller waiting on
    /// the disk: each commit lands in the write-ahead log first, and a worker syncs that log.
    /// Closing the file waits for it (and checkpoints the log into the main file). False, after
    /// logging, when an earlier sync failed.
    bool Sync();

    /// False for the private copy of a file that cannot be written: nothing may be written to it.
    bool writable() const { return snapshotDir_.empty(); }

    /// Groups every write until the matching Commit into one commit; calls nest, and only the
    /// outermost pair touches the file. Should the grouping fail, writes commit one by one.
    void Begin();
    /// False when the group could not be committed (logged; its writes were rolled back).
    bool Commit();

    /// Reports a failed write (logged once until the next success, so a full disk does not flood
    /// the log). `what` names the key or record.
    void WriteFailed(std::string_view what);
    void WriteSucceeded() { failing_ = false; }

    const std::string& path() const { return path_; }
    std::string_view label() const { return label_; }
    std::string ErrorMessage() const;

private:
    SqliteFile(sqlite3* db, std::string path, std::string_view label, std::string snapshotDir = {});
    static std::unique_ptr<SqliteFile> OpenSnapshot(const std::string& path, std::string_view label,
                                                    std::span<const Schema> tables, std::string_view reason);

    sqlite3* db_;
    std::string path_;
    std::string label_;
    std::string snapshotDir_;  ///< the folder of the private copy, removed on close
    std::unique_ptr<BackgroundSync> logSync_;
    bool failing_ = false;
    int depth_ = 0;
    bool grouped_ = false;
    bool groupFailed_ = false;
};

}  // namespace hf
