/*
 * Runs the game in a live window, or offscreen for a set time that ends in one PNG, and returns
 * the process exit code. Both paths apply the preferences before booting and return 2 if that
 * fails. The windowed path hands its work to RunWindow as callbacks, while the screenshot path
 * drives the ticks itself.
 */
#include "app/Frontend.h"

#if HF_HAVE_SDL

#include <cstdio>

#include "app/Autoplay.h"
#include "app/Recording.h"
#include "app/Script.h"
#include "app/sdl/Offscreen.h"
#include "app/sdl/Window.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace app {

int RunWindowed(Game& game, const Options& options, ScriptPlayer* script, Autoplay* bot) {
    std::string error;
    if (!game.ApplyPreferences(options, error)) {
        std::fprintf(stderr, "hatchfield: %s\n", error.c_str());
        return 2;
    }
    WindowSettings settings;
    if (options.size) {
        settings.width = options.size->first;
        settings.height = options.size->second;
    }
    settings.frames = options.frames;
    settings.captureFile = options.captureFile;
    settings.gpu = options.gpuRenderer;
    // Without a recorder these four hooks stay unset. The lambdas keep the raw pointer, so the
    // recorder has to last until RunWindow returns.
    if (Recorder* recorder = game.recorder()) {
        settings.observer.paused = [recorder](bool paused) { recorder->Pause(paused); };
        settings.observer.typed = [recorder](std::string_view utf8) { recorder->Text(utf8); };
        settings.observer.backspace = [recorder] { recorder->Backspace(); };
        settings.observer.submit = [recorder] { recorder->Submit(); };
    }
    settings.observer.beforeTick = [&game](float dt) { game.BeforeFreeTick(dt); };
    if (script || bot) {
        // As headless: a failure stops the run, and the end of the play closes the window unless
        // --frames bounds it.
        settings.player = [&game, script, bot, bounded = options.frames.has_value()](int& exitCode) {
            // Either `script` or `bot` may be null here, since one of them is enough to install
            // this callback.
            const PlayStep played = StepPlayers(game.engine(), script, bot, bounded);
            // The exit code is touched on failure alone; a play that simply ends also returns
            // false but leaves the code as it was.
            if (played == PlayStep::Failed) exitCode = 1;
            return played == PlayStep::Go;
        };
    }
    settings.observer.afterTick = [&game] { game.FrameDone(); };
    return RunWindow(game.engine(), settings, [&] { game.Boot(); }, [&] { game.Shutdown(); });
}

int RunScreenshot(Game& game, const Options& options, ScriptPlayer* script) {
    std::string error;
    if (!game.ApplyPreferences(options, error)) {
        std::fprintf(stderr, "hatchfield: %s\n", error.c_str());
        return 2;
    }
    const int w = options.size ? options.size->first : 450, h = options.size ? options.size->second : 975;
    Offscreen target(w, h);
    if (!target.ok()) {
        std::fprintf(stderr, "hatchfield: %s\n", target.error().c_str());
        return 1;
    }
    hf::Engine& engine = game.engine();
    // The UI lays out against the screen from the first frame on.
    engine.input().SetScreenSize({float(w), float(h)});
    game.Boot();
    const float step = engine.time().fixedDeltaTime;
    // The small margin absorbs rounding: with a step of 0.02, fifty ticks may add up to just under
    // 1.0, and a bare comparison would then run a fifty-first.
    const double seconds = options.seconds.value_or(1.0);
    // Counted in time played, which a pause (the connectivity guard) does not stop.
    while (engine.time().unscaledTime < seconds - 1e-6) {
        // The script acts before the tick, so that tick already sees its input. The game has
        // booted by now, so this early exit must shut it down too.
        if (script && !script->BeforeFrame(engine, error)) {
            std::fprintf(stderr, "hatchfield: script stopped: %s\n", error.c_str());
            game.Shutdown();
            return 1;
        }
        engine.Tick(step);
        game.AdvanceClock(step);
        game.FrameDone();
    }
    target.scene().supersample = 2;
    // Drawn once, after the last tick, so the picture shows the final state.
    target.Render(engine);
    const bool ok = target.WritePng(options.screenshotFile, error);
    if (ok) {
        hf::Log::Info("Screenshot: " + options.screenshotFile + " (" + std::to_string(w) + "x" + std::to_string(h) +
                      ")");
    } else {
        std::fprintf(stderr, "hatchfield: %s\n", error.c_str());
    }
    game.Shutdown();
    return ok ? 0 : 1;
}

}  // namespace app

#endif  // HF_HAVE_SDL
