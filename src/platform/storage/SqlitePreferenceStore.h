#pragma once
// The preference store on disk: one SQLite file (e.g. <data-dir>/prefs.db) with a read cache in
// memory. Every setter and DeleteKey is one atomic commit before it returns, so killing the process
// at any moment leaves each key holding its old or its new value. A damaged file is logged, moved
// aside ("<path>.damaged-N") and the store starts empty; when no file can be written at all (folder
// missing or read-only, file in use by another instance) the store logs that and keeps the values in
// memory for the run.
#include <memory>
#include <string>

#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/PreferenceStore.h"

namespace hf {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    /// Opens or creates the store at `path`; the folder must exist. Never fails: see above.
    explicit SqlitePreferenceStore(std::string path);
    /// Closes the file cleanly (its log is checkpointed into it).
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

    /// Checkpoints the write-ahead log into the file and syncs: durable even against a power cut.
    void Save() override;

    /// False when the store fell back to memory for this run.
    bool IsPersistent() const { return db_ != nullptr; }

private:
    struct Db;
    void Load();

    MemoryPreferenceStore cache_;
    std::unique_ptr<Db> db_;
};

}  // namespace hf
