#pragma once
// Everything a run of the game needs: the data folder, the services on disk, the engine with the
// build list, and an orderly shutdown that writes what must be written.
#include <filesystem>
#include <memory>
#include <optional>

#include "app/EventLog.h"
#include "app/Options.h"
#include "platform/core/Engine.h"

namespace app {

/// $XDG_DATA_HOME/hatchfield, or ~/.local/share/hatchfield.
std::filesystem::path DefaultDataDir();

class Game {
public:
    /// Sets up the data folder, services and engine; `error` is set when it cannot start.
    Game(const Options& options, std::string& error);
    ~Game();

    hf::Engine& engine() { return *engine_; }
    /// Writes the --set-pref values into the store; false (and `error`) for a value of the wrong shape.
    bool ApplyPreferences(const Options& options, std::string& error);
    /// Loads the start scene: --scene, else the first of the build list.
    void Boot();
    /// Moves a headless run's simulated wall clock on with game time; nothing for a real clock.
    void AdvanceClock(float seconds);
    /// Tells the game it quits and writes the store; the engine is torn down afterwards.
    void Shutdown();

private:
    std::filesystem::path dataDir_;
    hf::SimulatedClock* simulatedClock_ = nullptr;  // owned by the engine
    std::unique_ptr<hf::Engine> engine_;
    std::unique_ptr<EventLog> events_;
    bool shutDown_ = false;
    int startScene_ = 0;
    std::optional<float> devMoney_;  // --dev-money
};

/// The build-list names, comma separated (for messages about an unknown scene).
std::string SceneNames(const hf::Engine& engine);

class ScriptPlayer;
class Autoplay;

/// Runs headless at a fixed step until the bound in `options` (or forever, paced in real time).
/// With a script or the built-in player, the run also ends when it is done (if no bound is given).
int RunHeadless(Game& game, const Options& options, ScriptPlayer* script = nullptr, Autoplay* bot = nullptr);

}  // namespace app
