// hatchfield: the game's program. See README.md for the options.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Script.h"
#include "content/BuildList.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "hatchfield: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (!options.headless) hf::Log::Info("No windowed front end yet: running headless.");

    std::string error;
    // A script is checked whole before anything runs: a bad line must not half-play a game.
    std::optional<app::ScriptPlayer> script;
    if (!options.scriptFile.empty()) {
        auto parsed = app::LoadScript(options.scriptFile, error);
        if (parsed && !app::CheckScriptNames(*parsed, app::CollectSceneObjectNames(content::BuildList()), error))
            parsed.reset();
        if (!parsed) {
            std::fprintf(stderr, "hatchfield: %s\n", error.c_str());
            return 2;
        }
        script.emplace(std::move(*parsed));
    }

    app::Game game(options, error);
    if (!error.empty()) {
        std::fprintf(stderr, "hatchfield: %s\n", error.c_str());
        return 1;
    }
    return app::RunHeadless(game, options, script ? &*script : nullptr);
}
