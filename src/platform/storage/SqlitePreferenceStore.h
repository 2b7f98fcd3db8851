#pragma once
// The preference store on disk: the "prefs" table of the game's database file (e.g.
// <data-dir>/prefs.db) with a read cache in memory. Every setter and DeleteKey is one atomic commit
// before it returns, or joins the commit of the StorageTransaction under way, so killing the process
// at any moment leaves each key holding its old or its new value. A damaged file is logged, moved
// aside ("<path>.damaged-N") and the store starts empty; a file that cannot be written (read-only,
// in use by another instance) is read and the changes are kept in memory for the run, and so is
// everything when there is no file at all.
#include <memory>
#include <string>

#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/PreferenceStore.h"

namespace hf {

class StorageDatabase;

class SqlitePreferenceStore final : public PreferenceStore {
public:
    /// Opens or creates a database of its own at `path`; the folder must exist. Never fails: see above.
    explicit SqlitePreferenceStore(std::string path);
    /// Uses the shared database (which the save records may use too).
    explicit SqlitePreferenceStore(std::shared_ptr<StorageDatabase> database);
    /// Closes the file cleanly (its log is checkpointed into it) once no store uses it.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const override {
        return cache_.GetInt(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback = 0.0f) const override {
        return cache_.GetFloat(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return cache_.GetString(key, fallback);
    }

    /// A failed write (full disk) is logged; the value still holds for the rest of the run.
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    /// Durable even against a power cut soon after, without waiting on the disk (SqliteFile::Sync).
    void Save() override;

    /// False when the changes of this run are kept in memory only.
    bool IsPersistent() const;

private:
    struct Db;
    void Load();

    MemoryPreferenceStore cache_;
    std::shared_ptr<StorageDatabase> database_;
    std::unique_ptr<Db> db_;  ///< null without a file to read
};

}  // namespace hf
