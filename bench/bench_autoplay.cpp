// The whole game, headless: the built-in player from a fresh install through one and through ten
// levels, judged by simulated seconds per wall-clock second (goal: 3,000 times real time); and the
// start of the game on an existing data folder to its first frame (goal: 30 ms at most).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "app/Autoplay.h"
#include "app/Game.h"
#include "app/Options.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("hf-bench-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

app::Options HeadlessOptions(const fs::path& dataDir) {
    app::Options options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 5;
    options.prefs = {{"Tutorial", "1"}};
    return options;
}

void BM_AutoplayLevels(benchmark::State& state) {
    hf::Log::SetStderr(false);
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        ScratchFolder folder;  // a fresh install every time: the same game every time
        app::Options options = HeadlessOptions(folder.path);
        options.autoplay = true;
        options.levels = int(state.range(0));
        std::string error;
        app::Game game(options, error);
        app::Autoplay bot(options.levels);
        const auto start = Clock::now();
        app::RunHeadless(game, options, nullptr, &bot);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        simulated += double(game.engine().time().frameCount) * game.engine().time().fixedDeltaTime;
    }
    hf::Log::SetStderr(true);
    state.counters["x_realtime"] = simulated / wall;
    state.counters["us_per_frame"] = wall * 1e6 / (simulated / 0.02);
}
BENCHMARK(BM_AutoplayLevels)->Arg(1)->Arg(10)->ArgName("levels")->UseManualTime()->Unit(benchmark::kMillisecond);

// `hatchfield --headless --frames 1` on a data folder that an earlier run left behind.
void BM_StartToFirstFrame(benchmark::State& state) {
    hf::Log::SetStderr(false);
    ScratchFolder folder;
    app::Options options = HeadlessOptions(folder.path);
    options.frames = 1;
    {
        std::string error;
        app::Game game(options, error);
        app::RunHeadless(game, options);
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string error;
        app::Game game(options, error);
        app::RunHeadless(game, options);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    hf::Log::SetStderr(true);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
