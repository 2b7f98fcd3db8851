#pragma once
// Internal to the storage module: the tables of the game's database file.
#include "platform/storage/SqliteFile.h"

namespace hf::storage_schema {

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with; `kind` says which of the store's types it is.
inline constexpr SqliteFile::Column kPrefsColumns[] = {
    {"key", "TEXT", true, 1},
    {"kind", "INTEGER", true, 0},
    {"value", "", false, 0},
};
inline constexpr SqliteFile::Column kRecordsColumns[] = {
    {"id", "TEXT", true, 1},
    {"text", "TEXT", true, 0},
};
inline constexpr SqliteFile::Schema kPrefs{
    "prefs",
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID",
    kPrefsColumns,
};
inline constexpr SqliteFile::Schema kRecords{
    "records",
    "CREATE TABLE IF NOT EXISTS records (id TEXT NOT NULL PRIMARY KEY, text TEXT NOT NULL) WITHOUT ROWID",
    kRecordsColumns,
};
inline constexpr SqliteFile::Schema kTables[] = {kPrefs, kRecords};
inline constexpr SqliteFile::Schema kRecordsOnly[] = {kRecords};

}  // namespace hf::storage_schema
