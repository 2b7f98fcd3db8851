#pragma once
// The program's front ends besides the headless runner: the desktop window and the screenshot.
// Both exist only in builds with SDL (HF_HAVE_SDL).
#include "app/Game.h"
#include "app/Options.h"

namespace app {

/// Plays the game in a window from the start scene until it is closed (or --frames are drawn,
/// saving --capture). Exit code 1 when no window can be opened, 2 for a bad --set-pref.
int RunWindowed(Game& game, const Options& options);

class ScriptPlayer;

/// Runs the start scene without a window for --seconds (default 1) of game time at the fixed
/// step, playing `script` if given (to stage a moment: a battle under way), renders one frame of
/// --size (default 450x975) with the software renderer and writes it to --screenshot as a PNG.
/// Exit code 1 when the frame cannot be made or written, or the script fails.
int RunScreenshot(Game& game, const Options& options, ScriptPlayer* script = nullptr);

}  // namespace app
