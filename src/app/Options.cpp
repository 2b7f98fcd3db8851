/*
 * Turns the command-line words into an Options value, or into an error message for the first word
 * it cannot accept. ParseOptions walks the words once; an option with a value takes the next word,
 * checks its form and stores it. Checks that need the running game, such as whether a scene exists
 * or a preference value suits its key, are left to Game. Callers must look at the error first,
 * since the options are then only filled up to the failing word.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/SimulatedAdMediation.h"

namespace app {
namespace {

// Succeeds only if the number takes up the whole text: "12x", " 12", "+12" and an empty text fail,
// and so does a value that does not fit T. A minus sign fails for an unsigned T, which is why
// --seed -1 is refused. `out` may already have been written when "12x" fails, so callers give up
// on false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

// The defaults named in this text are typed in by hand. They repeat the initial values in Options
// and the fallbacks of the screenshot run, so a change there has to be made here too.
std::string Usage() {
    return "Usage: hatchfield [options]\n"
           "  --headless           run without a window, at a fixed step of 0.02 s\n"
           "  --data-dir DIR       where the player's data lives (default: $XDG_DATA_HOME/hatchfield)\n"
           "  --events FILE        write every event-bus dispatch to FILE as JSON lines\n"
           "  --frames N           stop a headless run after N frames\n"
           "  --seconds S          stop a headless run after S seconds of game time\n"
           "  --seed N             seed of the game's random generator (default 1)\n"
           "  --set-pref KEY=VALUE set a stored preference before the game starts (e.g. Tutorial=1)\n"
           "  --remote KEY=VALUE   set a remote-configuration value (e.g. EnemySpawnRate=6)\n"
           "  --ads NAME=VALUE     simulated ads: rewardedReady, interstitialReady, rewardedSucceeds (1/0),\n"
           "                       videoSeconds, interstitialSeconds, interstitialSkipSeconds\n"
           "  --offline            act as if the device had no internet connection\n"
           "  --server-time-offset S  seconds added to the server's time (e.g. 7200: back two hours later)\n"
           "  --dev-money AMOUNT   developer aid: the money is set to AMOUNT when the game starts\n"
           "  --script FILE        play the timed actions of FILE against the game (see README)\n"
           "  --autoplay           let the built-in player play the battles\n"
           "  --levels N           battles the built-in player plays before it stops (default 1)\n"
           "  --scene NAME         start from this scene of the build list (e.g. Village, Level_3)\n"
           "  --size WxH           the window's first size, or the screenshot's (default 450x975)\n"
           "  --screenshot FILE    without a window: run --scene for --seconds (default 1) of game time\n"
           "                       and save one frame as a PNG\n"
           "  --capture FILE       with --frames: the window saves its last frame as a PNG\n"
           "  --help               show this text\n";
}

// A repeated option overwrites its earlier value, except --set-pref, --remote and --ads, which
// collect every use in order.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns the next word and steps over it, so the loop does not read it as an option: for
        // "--frames 10" at i = 0 it returns "10", leaves i at 1, and the loop goes on at 2. The
        // word is taken even if it starts with dashes. On null the error is already set and the
        // caller just returns.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                r.error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return r;
            // An empty one would silently fall back to the player's own data folder.
            if (v->empty()) {
                r.error = "--data-dir needs a folder, not an empty name";
                return r;
            }
            o.dataDir = *v;
        } else if (a == "--events") {
            const std::string* v = value("a file name");
            if (!v) return r;
            o.eventsFile = *v;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v) return r;
            int64_t n = 0;
            // Zero is allowed. The type is signed so that a negative count parses and can be
            // refused here.
            if (!ParseNumber(*v, n) || n < 0) {
                r.error = "--frames needs a whole number of frames, not '" + *v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return r;
            char* end = nullptr;
            double s = std::strtod(v->c_str(), &end);
            // An empty text needs its own test, because strtod then stops at the terminating zero
            // just as it does after a good number. *end catches "5s"; isfinite catches "inf",
            // "nan" and an overflow such as "1e999".
            if (v->empty() || *end != '\0' || !std::isfinite(s) || s < 0) {
                r.error = "--seconds needs a number of seconds, not '" + *v + "'";
                return r;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            if (!v) return r;
            if (!ParseNumber(*v, o.seed)) {
                r.error = "--seed needs a whole number, not '" + *v + "'";
                return r;
            }
        } else if (a == "--remote") {
            const std::string* v = value("KEY=VALUE");
            if (!v) return r;
            std::string why;
            auto kv = hf::ParseRemoteOverride(*v, &why);
            if (!kv) {
                r.error = "--remote needs KEY=VALUE: " + why;
                return r;
            }
            o.remote.emplace_back(kv->key, kv->value);
        } else if (a == "--ads") {
            const std::string* v = value("NAME=VALUE");
            if (!v) return r;
            // The probe is thrown away; it exists to find a bad setting now. The text itself is
            // stored, and the Game constructor parses it again into the real settings, with no
            // place to report an error.
            hf::SimulatedAdSettings probe;
            std::string why;
            if (!hf::ParseSimulatedAdOption(*v, probe, &why)) {
                r.error = "--ads: " + why;
                return r;
            }
            o.ads.push_back(*v);
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--dev-money") {
            const std::string* v = value("an amount of money");
            if (!v) return r;
            char* end = nullptr;
            float amount = std::strtof(v->c_str(), &end);
            // Same checks as for --seconds, but in float: "1e39" overflows to infinity and is
            // refused.
            if (v->empty() || *end != '\0' || !std::isfinite(amount) || amount < 0) {
                r.error = "--dev-money needs an amount of money from 0, not '" + *v + "'";
                return r;
            }
            o.devMoney = amount;
        } else if (a == "--server-time-offset") {
            const std::string* v = value("a number of seconds");
            if (!v) return r;
            // Signed, so a negative offset puts the server's time behind the clock.
            if (!ParseNumber(*v, o.serverTimeOffset)) {
                r.error = "--server-time-offset needs a whole number of seconds, not '" + *v + "'";
                return r;
            }
        } else if (a == "--script") {
            const std::string* v = value("a script file");
            if (!v) return r;
            o.scriptFile = *v;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--levels") {
            const std::string* v = value("a number of levels");
            if (!v) return r;
            if (!ParseNumber(*v, o.levels) || o.levels < 1) {
                r.error = "--levels needs a whole number of levels from 1, not '" + *v + "'";
                return r;
            }
        } else if (a == "--scene") {
            const std::string* v = value("a scene name");
            if (!v) return r;
            o.scene = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("a PNG file name");
            if (!v) return r;
            o.screenshotFile = *v;
        } else if (a == "--capture") {
            const std::string* v = value("a PNG file name");
            if (!v) return r;
            o.captureFile = *v;
        } else if (a == "--size") {
            const std::string* v = value("WxH");
            if (!v) return r;
            auto x = v->find('x');
            int w = 0, h = 0;
            // Splits at the first lower-case x: "450x975" gives 450 and 975. "450x" fails on the
            // empty height and "4x5x6" on the height "5x6". The test for a missing x must stay
            // first, as the substrings depend on its position.
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), w) || !ParseNumber(v->substr(x + 1), h) ||
                w < 16 || h < 16 || w > 8192 || h > 8192) {
                r.error = "--size needs WxH in pixels from 16 to 8192, like 450x975, not '" + *v + "'";
                return r;
            }
            o.size = std::make_pair(w, h);
        } else if (a == "--set-pref") {
            const std::string* v = value("KEY=VALUE");
            if (!v) return r;
            auto eq = v->find('=');
            // Splits at the first '=', so the value may hold more of them: "PlayerName=a=b" stores
            // "a=b" under PlayerName. An empty value is accepted, an empty key is not.
            if (eq == std::string::npos || eq == 0) {
                r.error = "--set-pref needs KEY=VALUE, not '" + *v + "'";
                return r;
            }
            o.prefs.emplace_back(v->substr(0, eq), v->substr(eq + 1));
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Checked after the loop so that --capture and --frames may come in either order.
    if (!o.captureFile.empty() && !o.frames) r.error = "--capture needs --frames N: the frame to save";
    return r;
}

}  // namespace app
