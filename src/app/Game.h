#pragma once
// Everything a run of the game needs: the data folder, the services on disk, the engine with the
// build list, and an orderly shutdown that writes what must be written.
#include <filesystem>
#include <memory>
#include <optional>

#include "app/EventLog.h"
#include "app/Options.h"
#include "platform/engine/Engine.h"

namespace app {

/// $XDG_DATA_HOME/hatchfield, or ~/.local/share/hatchfield.
std::filesystem::path DefaultDataDir();

/// No game has been kept in `dir` yet (nothing there that the game reads back when it starts).
bool DataFolderIsFresh(const std::filesystem::path& dir);

class Recorder;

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
    /// Sets a simulated wall clock to `t` (a replay of a free-step run); nothing for a real clock.
    void SetClock(hf::WallTime t);
    /// A windowed run's frame is about to tick `dt` seconds: a recorded run reads the machine's
    /// clock once here, so every read in the frame (and in its replay) sees the same time.
    void BeforeFreeTick(float dt);
    /// After every engine tick.
    void FrameDone();
    /// The --record recorder, or nullptr.
    Recorder* recorder() { return recorder_.get(); }
    /// Tells the game it quits and writes the store; the engine is torn down afterwards.
    void Shutdown();

private:
    std::filesystem::path dataDir_;
    hf::SimulatedClock* simulatedClock_ = nullptr;  // owned by the engine
    std::unique_ptr<hf::Engine> engine_;
    std::unique_ptr<EventLog> events_;
    std::unique_ptr<Recorder> recorder_;
    std::optional<hf::Vec2> startScreen_;  // a replay's screen when its first scene loaded
    bool shutDown_ = false;
    int startScene_ = 0;
    std::optional<float> devMoney_;  // --dev-money
};

/// The build-list names, comma separated (for messages about an unknown scene).
std::string SceneNames(const hf::Engine& engine);

class ScriptPlayer;
class Autoplay;
class Replayer;

/// What one frame of the script and the built-in player (either may be null) came to.
enum class PlayStep { Go, Done, Failed };
/// Lets the script, then the built-in player, act before the frame ticks. Failed: one of them
/// stopped (logged). Done: the play has ended and nothing `bounded` the run beyond it.
PlayStep StepPlayers(hf::Engine& engine, ScriptPlayer* script, Autoplay* bot, bool bounded);

/// Runs headless at a fixed step until the bound in `options` (or forever, paced in real time).
/// With a script, the built-in player or a replay, the run also ends when it is done (if no bound
/// is given). A replay of a free-step run takes each frame's length and clock from the recording.
int RunHeadless(Game& game, const Options& options, ScriptPlayer* script = nullptr, Autoplay* bot = nullptr,
                Replayer* replay = nullptr);

}  // namespace app
