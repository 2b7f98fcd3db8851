#pragma once
// Helpers shared by the storage tests: files in a scratch folder, damage, the backends.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "support/Program.h"

namespace hf::storage_test {

/// The path of `name` inside the scratch folder.
inline std::string FileIn(const test::TempDir& dir, const std::string& name) {
    return (dir.path() / name).string();
}

inline bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

/// Bytes that no SQLite file starts with, long enough to look like a few pages.
inline std::string Garbage(char seed) {
    std::string bytes(10000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(seed + i * 31 % 251);
    return bytes;
}

/// The stores each semantics table runs against: in memory, on disk, and on disk after reopening.
enum class Backend { Memory, Sqlite, SqliteReopened };

/// Test-name suffix of a backend parameter.
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    switch (info.param) {
        case Backend::Memory: return "Memory";
        case Backend::Sqlite: return "Sqlite";
        default: return "SqliteReopened";
    }
}

}  // namespace hf::storage_test
