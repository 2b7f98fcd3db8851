/*
 * Runs the built program through a shell and gives tests file helpers and a scratch folder.
 * RunProgram quotes the program path and each argument into one command line, reads the output to
 * its end, then takes the exit status.
 */
#include "support/Program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace hf::test {

std::filesystem::path ProgramPath() {
    const char* dir = std::getenv("HF_TEST_BIN_DIR");
    std::filesystem::path base = dir ? dir : "build/dev";
    return base / "src" / "app" / "hatchfield";
}

namespace {
std::string Quote(const std::string& s) {
    std::string q = "'";
    // A single quote can't be escaped inside single quotes, so it closes the string, adds an
    // escaped quote and reopens: a'b becomes 'a'\''b'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}
}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

ProgramResult RunProgram(const std::vector<std::string>& args) {
    std::string cmd = Quote(ProgramPath().string());
    for (auto& a : args) cmd += " " + Quote(a);
    // popen captures only stdout, so stderr is joined to it; reading input meets end of file at
    // once.
    cmd += " 2>&1 </dev/null";
    ProgramResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("hatchfield-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error code keeps a failed removal from throwing out of the destructor, which would
    // terminate the tests.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace hf::test
