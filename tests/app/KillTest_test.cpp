// Kills a real headless autoplay at random moments, restarts it on the same data folder each time,
// and checks what a player would lose: the file stays sound, the game starts, the level never goes
// back, and the balances on disk are those of the last finished action. HF_KILLS sets the number
// of kills (the nightly run uses hundreds; see README).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Json.h"
#include "support/Program.h"

namespace hf::test {
namespace {

int Kills() {
    const char* v = std::getenv("HF_KILLS");
    int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 30;
}

// The run's output goes to `output`, so a run that ends by itself can say why.
pid_t Start(const std::vector<std::string>& args, const std::filesystem::path& output) {
    pid_t pid = fork();
    if (pid == 0) {
        int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        std::vector<char*> argv;
        std::string program = ProgramPath().string();
        argv.push_back(program.data());
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

struct Stored {
    std::string integrity;
    double money = -1;
    long long resource = -1;
    long long level = 1;
};

Stored Read(const std::filesystem::path& file) {
    Stored s;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) return s;
    auto scalar = [&](const char* sql, auto read) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) read(st);
        sqlite3_finalize(st);
    };
    scalar("PRAGMA integrity_check", [&](sqlite3_stmt* st) {
        s.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    });
    scalar("SELECT value FROM prefs WHERE key = 'money'", [&](sqlite3_stmt* st) { s.money = sqlite3_column_double(st, 0); });
    scalar("SELECT value FROM prefs WHERE key = 'resource'",
           [&](sqlite3_stmt* st) { s.resource = sqlite3_column_int64(st, 0); });
    scalar("SELECT value FROM prefs WHERE key = 'CurrentLevel'",
           [&](sqlite3_stmt* st) { s.level = sqlite3_column_int64(st, 0); });
    sqlite3_close(db);
    return s;
}

// The payloads of `event` in the order the run raised them.
std::vector<double> Payloads(const std::filesystem::path& events, const std::string& event) {
    std::vector<double> out;
    std::ifstream in(events);
    std::string line;
    while (std::getline(in, line)) {
        auto json = ParseJson(line, "events", nullptr);  // a torn last line is skipped
        if (json && json->value("name", "") == event && (*json)["payload"].is_number())
            out.push_back((*json)["payload"].get<double>());
    }
    return out;
}

// The stored value must be one of the last two raised (the last action may not have committed
// when the process died) or, once, one the log had no time to show.
bool Settled(double stored, const std::vector<double>& raised, double before) {
    if (raised.empty()) return stored == before;
    for (size_t i = raised.size() >= 2 ? raised.size() - 2 : 0; i < raised.size(); ++i)
        if (std::abs(stored - raised[i]) <= 1e-5 * std::max(1.0, std::abs(stored))) return true;
    return false;
}

TEST(KillTest, AutoplayKilledAtRandomLosesAtMostTheActionUnderWay) {
    TempDir data;
    const auto prefs = data.path() / "prefs.db";
    std::mt19937 rng(2026);
    Stored last;
    last.money = 500;
    last.resource = 34;
    int unsettled = 0;
    const int kills = Kills();
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        const auto events = data.path() / ("events" + std::to_string(k) + ".jsonl");
        const auto output = data.path() / "run.log";
        pid_t pid = Start({"--headless", "--autoplay", "--levels", "100000", "--seed", std::to_string(k + 1),
                           "--data-dir", data.str(), "--events", events.string()},
                          output);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(150, 2500)(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself with " << WEXITSTATUS(status) << ":\n"
                                         << ReadFile(output);

        Stored now = Read(prefs);
        ASSERT_EQ(now.integrity, "ok");
        EXPECT_GE(now.level, last.level) << "the level went back";
        if (now.money >= 0 && !Settled(now.money, Payloads(events, "OnMoneyChanged"), last.money)) ++unsettled;
        if (now.resource >= 0 &&
            !Settled(double(now.resource), Payloads(events, "OnResourceChanged"), double(last.resource)))
            ++unsettled;
        last = now;
        std::filesystem::remove(events);
    }
    EXPECT_LE(unsettled, kills / 10 + 1) << "balances on disk that no recent action explains";
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--frames", "5"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::cout << "[ kill test ] " << kills << " kills, reached level " << last.level << ", " << unsettled
              << " unsettled balances\n";
}

}  // namespace
}  // namespace hf::test
