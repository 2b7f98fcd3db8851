#pragma once
// Runs the real `hatchfield` program in a child process and collects what it printed.
#include <filesystem>
#include <string>
#include <vector>

namespace hf::test {

struct ProgramResult {
    int exitCode = -1;
    std::string output;  ///< stdout and stderr together
};

/// Path of the built program (from HF_TEST_BIN_DIR, which CTest sets).
std::filesystem::path ProgramPath();
ProgramResult RunProgram(const std::vector<std::string>& args);

/// The whole file, byte for byte; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Replaces the file with `bytes`.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

/// A fresh, empty folder under the system's temporary folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace hf::test
