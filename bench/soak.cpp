// Soak: the built-in player plays many levels in one process (default 300, from a fresh install)
// while the resident memory and the heap in use are sampled after every level. Reports their growth
// from the end of the warm-up to the end (goal: under 1 MB) and every log line that reads like an
// error. Exit code 1 when the goal is missed, an error line appears or the player gets stuck (no
// battle ends for half an hour of game time).
//
//   build/release/bench/soak [--levels N] [--warmup N] [--seed S]
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Game.h"
#include "app/Options.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGoalBytes = 1 << 20;
// Longer than the built-in player's own limit for one battle, with the village and map between.
constexpr double kStallSeconds = 1800;

long ResidentKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// Words of lines that report something wrong, not the game's ordinary chatter ("Game failed" is a
// battle lost, not an error).
bool LooksLikeAnError(std::string_view line) {
    for (std::string_view word : {"error", "Error", "cannot", "damaged", "stopped", "did not", "ignored",
                                  "out of range", "invalid", "not found"})
        if (line.find(word) != std::string_view::npos) return true;
    return false;
}

bool ReadCount(int argc, char** argv, int& i, const char* name, long& out) {
    if (std::string_view(argv[i]) != name) return false;
    if (i + 1 >= argc) return false;
    const std::string_view v = argv[++i];
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || out < 0) {
        std::fprintf(stderr, "soak: %s needs a whole number, not '%s'\n", name, argv[i]);
        std::exit(2);
    }
    return true;
}

struct Sample {
    int level;
    long rssKb;
    size_t heap;
};

}  // namespace

int main(int argc, char** argv) {
    long levels = 300, warmup = 30, seed = 7;
    for (int i = 1; i < argc; ++i) {
        if (ReadCount(argc, argv, i, "--levels", levels) || ReadCount(argc, argv, i, "--warmup", warmup) ||
            ReadCount(argc, argv, i, "--seed", seed))
            continue;
        std::fprintf(stderr, "soak: unknown argument '%s' (--levels N, --warmup N, --seed S)\n", argv[i]);
        return 2;
    }
    if (warmup >= levels) {
        std::fprintf(stderr, "soak: --warmup must be below --levels\n");
        return 2;
    }

    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("hf-soak-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(folder);

    std::vector<std::string> errors;
    long errorLines = 0, lines = 0;
    hf::Log::SetStderr(false);
    const int sink = hf::Log::AddSink([&](std::string_view line) {
        ++lines;
        if (!LooksLikeAnError(line)) return;
        ++errorLines;
        if (errors.size() < 20) errors.emplace_back(line);
    });

    std::vector<Sample> samples;
    std::string failure;
    const auto started = std::chrono::steady_clock::now();
    double gameSeconds = 0;
    int won = 0, lost = 0;
    {
        app::Options options;
        options.headless = true;
        options.autoplay = true;
        options.dataDir = folder.string();
        options.seed = uint64_t(seed);
        options.levels = int(levels);
        std::string error;
        app::Game game(options, error);
        if (!error.empty()) {
            std::fprintf(stderr, "soak: %s\n", error.c_str());
            return 1;
        }
        app::Autoplay bot{int(levels)};
        hf::Engine& engine = game.engine();
        const float step = engine.time().fixedDeltaTime;
        game.Boot();
        int played = 0;
        double levelEndedAt = 0;
        while (!bot.finished()) {
            if (!bot.BeforeFrame(engine, failure)) break;
            engine.Tick(step);
            game.AdvanceClock(step);
            // The player times out only inside a battle; anywhere else a stall would soak forever.
            if (engine.time().time - levelEndedAt > kStallSeconds) {
                failure = "no battle ended for " + std::to_string(int(kStallSeconds)) + " game seconds, in " +
                          (engine.activeScene() ? engine.activeScene()->name() : std::string("no scene")) +
                          " after " + std::to_string(played) + " levels";
                break;
            }
            if (bot.won() + bot.lost() != played) {
                played = bot.won() + bot.lost();
                levelEndedAt = engine.time().time;
                samples.push_back({played, ResidentKb(), HeapInUse()});
                if (played % 25 == 0)
                    std::printf("soak: level %4d  resident %7.1f MB  heap %7.1f MB\n", played,
                                double(samples.back().rssKb) / 1024, double(samples.back().heap) / (1 << 20));
                std::fflush(stdout);
            }
        }
        gameSeconds = engine.time().time;
        won = bot.won();
        lost = bot.lost();
        game.Shutdown();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    hf::Log::RemoveSink(sink);
    hf::Log::SetStderr(true);
    std::error_code ec;
    fs::remove_all(folder, ec);

    if (!failure.empty()) std::printf("soak: the built-in player stopped: %s\n", failure.c_str());
    const auto warm = std::find_if(samples.begin(), samples.end(), [&](const Sample& s) { return s.level >= warmup; });
    bool ok = failure.empty() && errorLines == 0;
    if (warm == samples.end() || samples.size() < 2) {
        std::printf("soak: only %zu levels played, too few to measure\n", samples.size());
        ok = false;
    } else {
        const Sample& last = samples.back();
        const double rssGrowth = double(last.rssKb - warm->rssKb) * 1024;
        const double heapGrowth = double(last.heap) - double(warm->heap);
        // The peak after warm-up shows growth that a late release would hide.
        long peakKb = 0;
        for (auto it = warm; it != samples.end(); ++it) peakKb = std::max(peakKb, it->rssKb);
        std::printf("soak: %d levels (%d won, %d lost), %.0f game seconds in %.1f s; %ld log lines\n", won + lost, won,
                    lost, gameSeconds, wall, lines);
        std::printf("soak: from level %d to %d: resident %+.0f KB (%.1f -> %.1f MB, peak %.1f MB), heap %+.0f KB\n",
                    warm->level, last.level, rssGrowth / 1024, double(warm->rssKb) / 1024, double(last.rssKb) / 1024,
                    double(peakKb) / 1024, heapGrowth / 1024);
        const bool withinGoal = rssGrowth < kGoalBytes && heapGrowth < kGoalBytes;
        std::printf("soak: growth %s the goal of 1 MB\n", withinGoal ? "within" : "OVER");
        ok = ok && withinGoal;
    }
    std::printf("soak: %ld error lines\n", errorLines);
    for (const std::string& e : errors) std::printf("  %s\n", e.c_str());
    return ok ? 0 : 1;
}
