#pragma once
// The game in a desktop window: a portrait, resizable window that keeps the phone's 9 : 19.5
// shape (bars fill the rest), drawn at the screen's real pixel density. Mouse and touch become the
// engine's pointer (in game pixels, origin bottom-left), Escape the input's "back", typed text goes
// to the focused input field; losing the focus pauses the application, closing the window quits.
//
// The frame: real time since the last frame (at most 0.25 s, so a stall cannot spiral) goes to
// Engine::Tick, which steps whole fixed steps itself; the frame is drawn after.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hf {
class Engine;
}

namespace app {

struct WindowSettings {
    int width = 450;  ///< logical pixels of the window's first size
    int height = 975;
    std::string title = "Hatchfield";
    std::optional<int64_t> frames;  ///< close after this many frames
    std::string captureFile;        ///< with frames: save the last frame as a PNG here
    bool gpu = true;                ///< draw the world with OpenGL ES 3 where a context can be had
    /// Called with the frame's number (from 0) before its events are read; tests drive the window
    /// through it (pushing SDL events).
    std::function<void(int64_t)> beforeFrame;
    /// Plays for the player (a --watch run's built-in player or script): called each frame after
    /// its events are read and before it ticks. Returning false closes the window, with the exit
    /// code it left in `exitCode`.
    std::function<bool(int& exitCode)> player;

    /// Told what the window feeds the game besides the pointer, the back button and the screen
    /// size (which the engine's input reports itself), and about every frame it runs: a recording
    /// listens here. Any may be empty.
    struct Observer {
        std::function<void(bool paused)> paused;
        std::function<void(std::string_view utf8)> typed;
        std::function<void()> backspace, submit;
        std::function<void(float dt)> beforeTick;  ///< the frame's length, just before it ticks
        std::function<void()> afterTick;
    } observer;
};

/// Opens the window, calls `onStart` (which loads the first scene), runs until the window is closed
/// (or `frames` have been drawn), then calls `onQuit` while the engine and its scenes still live.
/// Returns the program's exit code: 1 when no window can be opened (after printing one line that
/// says so and points to --headless; neither callback runs then) or the capture fails; else the
/// `player`'s.
int RunWindow(hf::Engine& engine, const WindowSettings& settings, const std::function<void()>& onStart,
              const std::function<void()>& onQuit);

/// Where a window of `drawable` pixels shows the game: the largest centred 9 : 19.5 rectangle.
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;
};
Letterbox FitPortrait(int drawableWidth, int drawableHeight);

}  // namespace app
