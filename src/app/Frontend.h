#pragma once
// The program's front ends besides the headless runner: the desktop window and the screenshot.
// Both exist only in builds with SDL (HF_HAVE_SDL).
#include "app/Game.h"
#include "app/Options.h"

namespace app {

class Autoplay;
class ScriptPlayer;

/// Plays the game in a window from the start scene until it is closed (or --frames are drawn,
/// saving --capture). With `script` or `bot` (--watch) they play it, in real time, and their end
/// closes the window unless --frames is given. Exit code 1 when no window can be opened or the
/// script or the built-in player fails, 2 for a bad --set-pref.
int RunWindowed(Game& game, const Options& options, ScriptPlayer* script = nullptr, Autoplay* bot = nullptr);

/// Runs the start scene without a window for --seconds (default 1) of game time at the fixed
/// step, playing `script` if given (to stage a moment: a battle under way), renders one frame of
/// --size (default 450x975) with the software renderer and writes it to --screenshot as a PNG.
/// Exit code 1 when the frame cannot be made or written, or the script fails.
int RunScreenshot(Game& game, const Options& options, ScriptPlayer* script = nullptr);

}  // namespace app
