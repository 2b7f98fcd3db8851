#pragma once
// Recordings of everything that fed a run (`--record FILE`) and their replay (`--replay FILE`): the
// same build, started the same way on a fresh data folder and fed the same input before the same
// frames, plays the same game, event for event.
//
// The file is text, one item per line; '#' starts a comment. The first line names the format and
// its version; a header follows, then one line per input, prefixed by the frame it came before
// (the number of frames the engine had run by then), in the order it was fed:
//
//   hatchfield-recording 1
//   option --seed 2             an option that changes the game and its value, as given
//   clock 1767225600000 60      the wall clock at the start (UTC milliseconds) and the local offset
//                               in minutes
//   language en                 the device language
//   screen 1125 2436            the screen (pixels) when the first scene loaded
//   step fixed                  fixed: frames of 0.02 s, the clock moving with game time;
//                               free: every frame has a tick line with its length and its clock
//   data fresh                  fresh: the run began on an empty data folder; stored: on saved progress
//   FRAME down X Y | move X Y | up X Y    the pointer, screen pixels from the bottom-left corner
//   FRAME back                  the back button
//   FRAME screen W H            the screen changed size
//   FRAME pause 1 | pause 0     the application lost or regained the focus
//   FRAME text TEXT | backspace | submit  typing into the focused field (TEXT with %XX escapes)
//   FRAME closead               the advertisement on screen was closed
//   FRAME tick DT CLOCK         (free step) the frame's length in seconds and its wall clock
//   FRAME end                   the run ended after FRAME frames
//
// Option values and typed text escape '%', spaces and control characters as %XX.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Math.h"

namespace hf {
class Engine;
}

namespace app {

struct RecordedInput {
    enum class Kind { Down, Move, Up, Back, Screen, Pause, Text, Backspace, Submit, CloseAd, Tick, End };
    int64_t frame = 0;
    Kind kind = Kind::Down;
    hf::Vec2 at{};       ///< Down, Move, Up: the point; Screen: the size
    bool paused = false;  ///< Pause
    std::string text;     ///< Text
    float dt = 0;         ///< Tick: seconds
    int64_t clockMs = 0;  ///< Tick: the wall clock for the frame, UTC milliseconds
    int line = 0;         ///< where it stands in the file
};

struct Recording {
    static constexpr int kVersion = 1;
    std::string file;
    std::vector<std::string> gameArgs;  ///< the options that change the game, as given
    int64_t clockMs = 0;
    int offsetMinutes = 0;
    std::string language = "en";
    hf::Vec2 screen{1125, 2436};
    bool fixedStep = true;
    bool freshData = true;
    std::vector<RecordedInput> inputs;  ///< frames never go backwards; an End is last

    bool ended() const { return !inputs.empty() && inputs.back().kind == RecordedInput::Kind::End; }
};

/// Parses a recording; on failure nullopt with `error` = "FILE:LINE: what is wrong".
std::optional<Recording> ParseRecording(std::string_view text, const std::string& file, std::string& error);
std::optional<Recording> LoadRecording(const std::filesystem::path& file, std::string& error);

struct Options;

/// Makes `options` start the game as the recording did: its game-changing options, clock,
/// language and screen, headless. A command line that asks for other game-changing options than
/// the recording's is refused (false, with `error` saying which), as is a recording whose options
/// this build does not take.
bool ApplyRecording(const Recording& recording, Options& options, std::string& error);

/// How a run starts, as a recording's header keeps it.
struct RecordingStart {
    std::vector<std::string> gameArgs;
    hf::WallTime clock{};
    int offsetMinutes = 0;
    std::string language;
    bool fixedStep = true;
    bool freshData = true;
};

/// Writes a recording as the run goes, a line at a time, so a run killed at any moment leaves
/// every input before the kill.
class Recorder {
public:
    /// `ok()` is false when the file cannot be written.
    Recorder(const std::filesystem::path& file, RecordingStart start);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool ok() const { return bool(out_); }
    /// Writes the header and starts listening to the engine's input and advertisements. Call just
    /// before the first scene loads, once the screen has its size.
    void Begin(hf::Engine& engine);
    /// After every engine tick.
    void FrameDone() { ++frame_; }
    /// A free-step frame, just before its tick.
    void Tick(float dt, hf::WallTime clock);
    void Pause(bool paused);
    void Text(std::string_view utf8);
    void Backspace();
    void Submit();
    /// The run ends; nothing is recorded after this.
    void End();

private:
    void Line(const std::string& text);

    std::ofstream out_;
    RecordingStart start_;
    hf::Engine* engine_ = nullptr;
    int inputConnection_ = -1, adsConnection_ = -1;
    int64_t frame_ = 0;
    bool ended_ = false;
};

/// Feeds a recording back to a run started from its header.
class Replayer {
public:
    explicit Replayer(Recording recording) : recording_(std::move(recording)) {}

    const Recording& recording() const { return recording_; }
    /// Before frame `frame` (frames run so far): feeds what was recorded before it. A free-step
    /// recording sets `dt` and `clock` for the frame.
    void BeforeFrame(hf::Engine& engine, int64_t frame, float& dt, hf::WallTime& clock);
    /// Every input is fed and the recorded run's length reached (its last input, when it has no end).
    bool finished(int64_t frame) const;

private:
    Recording recording_;
    size_t next_ = 0;
};

}  // namespace app
