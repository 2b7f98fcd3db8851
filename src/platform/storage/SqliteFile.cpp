#include "platform/storage/SqliteFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace hf {

void SqliteStatement::BindInt(int index, int64_t value) {
    sqlite3_bind_int64(stmt_.get(), index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
    sqlite3_bind_double(stmt_.get(), index, value);
}

void SqliteStatement::BindText(int index, std::string_view value) {
    // SQLITE_STATIC: the caller's text outlives the statement's run, so SQLite need not copy it.
    // An empty view may have no data pointer, which SQLite would bind as NULL rather than "".
    sqlite3_bind_text64(stmt_.get(), index, value.data() ? value.data() : "", value.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

void SqliteStatement::BindNull(int index) {
    sqlite3_bind_null(stmt_.get(), index);
}

bool SqliteStatement::Run() {
    int rc;
    do rc = sqlite3_step(stmt_.get());
    while (rc == SQLITE_ROW);
    Reset();
    return rc == SQLITE_DONE;
}

int SqliteStatement::Step() {
    return sqlite3_step(stmt_.get());
}

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_.get());
    sqlite3_clear_bindings(stmt_.get());
}

std::string_view SqliteStatement::ColumnText(int column) const {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    if (!text) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(stmt_.get(), column))};
}

namespace {

// Failures that say nothing about the file's content: the store runs in memory and the file is left alone.
bool IsUnavailable(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
        case SQLITE_NOLFS:
            return true;
        default:
            return false;
    }
}

enum class Verdict { Usable, Damaged, Unavailable };

struct Inspection {
    Verdict verdict;
    std::string reason;
};

SqliteStatement PrepareOn(sqlite3* db, std::string_view sql, int* rc) {
    sqlite3_stmt* stmt = nullptr;
    *rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    return SqliteStatement(stmt);
}

// Reads only: a damaged file must leave this function byte for byte as it came.
Inspection Inspect(sqlite3* db, std::span<const SqliteFile::Schema> tables) {
    auto failed = [db](int rc) {
        return Inspection{IsUnavailable(rc) ? Verdict::Unavailable : Verdict::Damaged, sqlite3_errmsg(db)};
    };
    int rc;
    auto objects = PrepareOn(db, "SELECT name FROM sqlite_master", &rc);
    if (rc != SQLITE_OK) return failed(rc);
    bool any = false;
    std::vector<bool> present(tables.size(), false);
    while ((rc = objects.Step()) == SQLITE_ROW) {
        any = true;
        for (size_t i = 0; i < tables.size(); ++i)
            if (objects.ColumnText(0) == tables[i].table) present[i] = true;
    }
    if (rc != SQLITE_DONE) return failed(rc);
    if (!any) return {Verdict::Usable, {}};  // a new or empty file: the tables are created next
    if (std::find(present.begin(), present.end(), true) == present.end())
        return {Verdict::Damaged, "it has no \"" + std::string(tables.front().table) + "\" table"};

    for (size_t i = 0; i < tables.size(); ++i) {
        // A file from before a table existed gets that table; the ones it has must match.
        if (!present[i]) continue;
        const SqliteFile::Schema& schema = tables[i];
        auto columns = PrepareOn(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)", &rc);
        if (rc != SQLITE_OK) return failed(rc);
        columns.BindText(1, schema.table);
        size_t count = 0;
        bool matches = true;
        while ((rc = columns.Step()) == SQLITE_ROW) {
            if (count < schema.columns.size()) {
                const auto& want = schema.columns[count];
                matches = matches && columns.ColumnText(0) == want.name && columns.ColumnText(1) == want.type &&
                          (sqlite3_column_int(columns.get(), 2) != 0) == want.notNull &&
                          sqlite3_column_int(columns.get(), 3) == want.primaryKey;
            }
            ++count;
        }
        if (rc != SQLITE_DONE) return failed(rc);
        if (!matches || count != schema.columns.size())
            return {Verdict::Damaged, "its \"" + std::string(schema.table) + "\" table has unexpected columns"};
    }

    auto check = PrepareOn(db, "PRAGMA quick_check", &rc);
    if (rc != SQLITE_OK) return failed(rc);
    rc = check.Step();
    if (rc != SQLITE_ROW) return failed(rc);
    if (std::string_view verdict = check.ColumnText(0); verdict != "ok")
        return {Verdict::Damaged, "quick check failed: " + std::string(verdict)};
    return {Verdict::Usable, {}};
}

bool Taken(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

constexpr std::string_view kSideFiles[] = {"-wal", "-shm", "-journal"};

// Renames the file and its side files to the first "<path>.damaged-N" whose names are all free.
std::optional<std::string> MoveAside(const std::string& path, std::string* error) {
    for (int n = 1; n <= 100000; ++n) {
        std::string target = path + ".damaged-" + std::to_string(n);
        bool free = !Taken(target);
        for (auto side : kSideFiles) free = free && !Taken(target + std::string(side));
        if (!free) continue;
        std::error_code ec;
        // Side files first: a log left beside the fresh file would be replayed into it.
        for (auto side : kSideFiles) {
            std::string from = path + std::string(side);
            if (!Taken(from)) continue;
            std::filesystem::rename(from, target + std::string(side), ec);
            if (ec) {
                *error = ec.message();
                return std::nullopt;
            }
        }
        std::filesystem::rename(path, target, ec);
        if (ec) {
            *error = ec.message();
            return std::nullopt;
        }
        return target;
    }
    *error = "no free name";
    return std::nullopt;
}

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

// WAL journal with synchronous=NORMAL: a commit is appended to the log with write() and is in the
// kernel once sqlite3_step returns, so killing the process at any moment keeps every finished commit
// and rolls back a half-written one on the next open. Only a power cut can lose the commits since
// the last sync (never damage the file); Save() has a worker sync the log. FULL would fsync on
// every commit and cost milliseconds per write.
// Returns why the file cannot be set up, or nothing when it is ready.
std::optional<std::string> Configure(sqlite3* db, std::span<const SqliteFile::Schema> tables) {
    int rc;
    auto mode = PrepareOn(db, "PRAGMA journal_mode=WAL", &rc);
    if (rc != SQLITE_OK || mode.Step() != SQLITE_ROW) return sqlite3_errmsg(db);
    if (mode.ColumnText(0) != "wal") return "the write-ahead log is not available";
    mode.Reset();
    if (sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    for (const auto& schema : tables)
        if (sqlite3_exec(db, std::string(schema.createSql).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(db);
    return std::nullopt;
}

// A private folder for a copy of a file this process may not write.
std::optional<std::filesystem::path> MakeSnapshotDir() {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) return std::nullopt;
    std::string pattern = (base / "hatchfield-snapshot-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

}  // namespace

std::unique_ptr<SqliteFile> SqliteFile::OpenSnapshot(const std::string& path, std::string_view label,
                                                     std::span<const Schema> tables, std::string_view reason) {
    std::string name = std::string(label) + " \"" + path + "\"";
    auto fail = [&](std::string_view why) {
        Log::Info(name + " cannot be opened for writing (" + std::string(reason) + ") nor read (" +
                  std::string(why) + "); starting from defaults, and nothing is saved this run");
        return nullptr;
    };
    auto dir = MakeSnapshotDir();
    if (!dir) return fail("no private folder for a copy");
    // The log goes too: commits of an instance still running are only there.
    std::error_code ec;
    std::string copy = (*dir / "snapshot.db").string();
    std::filesystem::copy_file(path, copy, ec);
    if (!ec && std::filesystem::exists(path + "-wal"))
        std::filesystem::copy_file(path + "-wal", copy + "-wal", ec);
    auto discard = [&] { std::filesystem::remove_all(*dir, ec); };
    if (ec) {
        std::string why = ec.message();
        discard();
        return fail(why);
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection db(raw);
    std::optional<std::string> problem;
    if (rc != SQLITE_OK) {
        problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    } else {
        Inspection inspection = Inspect(raw, tables);
        if (inspection.verdict != Verdict::Usable)
            problem = inspection.reason;
        else
            problem = Configure(raw, tables);
    }
    if (problem) {
        db.reset();
        discard();
        return fail(*problem);
    }
    Log::Info(name + " cannot be saved to (" + std::string(reason) +
              "): the stored progress is loaded, but nothing this run changes will be kept");
    return std::unique_ptr<SqliteFile>(new SqliteFile(db.release(), path, label, dir->string()));
}

std::unique_ptr<SqliteFile> SqliteFile::Open(const std::string& path, std::string_view label,
                                             std::span<const Schema> tables) {
    std::string name = std::string(label) + " \"" + path + "\"";
    auto unavailable = [&](std::string_view reason) -> std::unique_ptr<SqliteFile> {
        if (Taken(path)) return OpenSnapshot(path, label, tables, reason);
        Log::Info(name + " cannot be opened for writing (" + std::string(reason) +
                  "); keeping its data in memory for this run");
        return nullptr;
    };
    // Two rounds at most: the file as found, then a fresh one after moving a damaged file aside.
    for (int round = 0; round < 2; ++round) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        Connection db(raw);
        if (rc != SQLITE_OK) return unavailable(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        // Closing a connection checkpoints its log into the file; a file under suspicion must not be written.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (sqlite3_db_readonly(raw, "main") == 1) return unavailable("the file is read-only");
        // Exclusive locking, taken by the first read below: one game per data folder, so a second
        // instance finds the file busy and runs in memory instead of writing behind the first one's
        // cache. It also spares the shared-memory index of the log.
        rc = sqlite3_exec(raw, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return unavailable(sqlite3_errmsg(raw));

        Inspection inspection = Inspect(raw, tables);
        if (inspection.verdict == Verdict::Unavailable) return unavailable(inspection.reason);
        if (inspection.verdict == Verdict::Damaged) {
            if (round > 0) return unavailable("a fresh file was reported damaged: " + inspection.reason);
            db.reset();
            std::string error;
            auto moved = MoveAside(path, &error);
            if (!moved) {
                Log::Info(name + " is damaged (" + inspection.reason + ") and could not be moved aside (" +
                          error + "); leaving it untouched and keeping data in memory for this run");
                return nullptr;
            }
            Log::Info(name + " is damaged (" + inspection.reason + "); moved it to \"" + *moved +
                      "\" and starting empty");
            continue;
        }
        if (auto failure = Configure(raw, tables)) return unavailable(*failure);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return std::unique_ptr<SqliteFile>(new SqliteFile(db.release(), path, label));
    }
    return nullptr;
}

SqliteFile::SqliteFile(sqlite3* db, std::string path, std::string_view label, std::string snapshotDir)
    : db_(db), path_(std::move(path)), label_(label), snapshotDir_(std::move(snapshotDir)) {}

SqliteFile::~SqliteFile() {
    logSync_.reset();
    if (depth_ > 0 && grouped_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    if (!snapshotDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(snapshotDir_, ec);
    }
}

void SqliteFile::Begin() {
    if (depth_++ > 0) return;
    // IMMEDIATE takes the write lock up front, so the group cannot fail half-way for want of it.
    grouped_ = writable() && sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (writable() && !grouped_)
        Log::Info(label_ + " \"" + path_ + "\": cannot group an action's writes (" + ErrorMessage() +
                  "); they are committed one by one");
}

bool SqliteFile::Commit() {
    if (depth_ == 0 || --depth_ > 0 || !grouped_) return true;
    grouped_ = false;
    // All or nothing: one failed write undoes the group (SQLite may have rolled it back already).
    bool failed = std::exchange(groupFailed_, false);
    if (sqlite3_get_autocommit(db_)) return false;
    if (failed) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    WriteFailed("an action's writes");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

SqliteStatement SqliteFile::Prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                &stmt, nullptr);
    if (rc != SQLITE_OK)
        Log::Info(label_ + " \"" + path_ + "\": cannot prepare a statement (" + ErrorMessage() + ")");
    return SqliteStatement(stmt);
}

bool SqliteFile::Sync() {
    if (!logSync_) {
        const char* wal = sqlite3_filename_wal(sqlite3_db_filename(db_, "main"));
        if (!wal || !*wal) return true;  // an in-memory file: nothing to make durable
        logSync_ = std::make_unique<BackgroundSync>(wal);
    }
    logSync_->Request();
    if (std::string failure = logSync_->TakeFailure(); !failure.empty()) {
        Log::Info(label_ + " \"" + path_ + "\": could not sync its log to the disk (" + failure +
                  "); every write so far is still safe against the game being killed");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- BackgroundSync

BackgroundSync::~BackgroundSync() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void BackgroundSync::Request() {
    {
        std::lock_guard lock(mutex_);
        ++asked_;
#ifdef __EMSCRIPTEN__
        // No threads in the browser, where the file lives in memory anyway.
        served_ = asked_;
#else
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
#endif
    }
    wake_.notify_one();
}

std::string BackgroundSync::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, {});
}

void BackgroundSync::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || served_ != asked_; });
        if (served_ == asked_) return;  // stopping with nothing left to do
        const uint64_t serving = asked_;
        lock.unlock();
        std::string failure;
        // A file of our own on the same log: the disk sync covers what any descriptor wrote.
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // No log: every commit is in the main file, which checkpoints sync themselves.
            if (errno != ENOENT) failure = std::strerror(errno);
        } else {
            if (::fdatasync(fd) != 0) failure = std::strerror(errno);
            ::close(fd);
        }
        lock.lock();
        if (!failure.empty()) failure_ = failure;
        served_ = serving;
    }
}

void SqliteFile::WriteFailed(std::string_view what) {
    if (depth_ > 0) groupFailed_ = true;
    if (failing_) return;
    failing_ = true;
    Log::Info(label_ + " \"" + path_ + "\": could not save " + std::string(what) + " (" + ErrorMessage() +
              "); the value is kept in memory for this run, and further failures are not logged until a "
              "save succeeds");
}

std::string SqliteFile::ErrorMessage() const {
    return sqlite3_errmsg(db_);
}

}  // namespace hf
