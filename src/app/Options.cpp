/*
 * Turns the command line into an Options value, driven by one table. Each row of the table holds
 * an option's spelling, its help text and a small function that checks the value and stores it.
 * ParseOptions looks up each argument, runs that function and stops at the first error; once all
 * arguments are read, it checks which options may be combined. Usage prints the same rows, so a
 * new option needs one row, plus a combination rule if it clashes with another.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/services/DesktopDeviceInfo.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/SimulatedAdMediation.h"

namespace app {
namespace {

// Succeeds only if the number fills the whole text: "12" passes, while "12px", "+12" and an empty
// text fail, as does a value that does not fit T. `out` may already be changed when the result is
// false, as "12px" stores 12 first.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

/// Fills its part of the options from the option's value (empty for a flag); returns an error or "".
using Apply = std::string (*)(Options&, const std::string&);

// A null `argument` makes the option a flag: ParseOptions then takes no value and passes an empty
// string to `apply`. `needs` is read only for options with a value, so flags leave it null. Rows
// are filled by position, so the order of the fields matters.
struct OptionSpec {
    const char* name;
    const char* alias;     ///< another spelling, or nullptr
    const char* argument;  ///< how --help shows the value, or nullptr for a flag
    const char* needs;     ///< what "NAME needs ..." says when the value is missing
    const char* help;      ///< lines after the first are indented under it
    /// Changes what the game does with the same input: a recording keeps it, a replay must match it.
    bool shapesTheGame;
    Apply apply;
};

// The value is quoted so that an empty or blank one still shows in the message.
std::string Bad(const std::string& what, const std::string& value) { return what + ", not '" + value + "'"; }

/// "L,T,R,B": four whole pixel counts from 0 that leave at least half the screen each way.
std::string ParseSafeArea(const std::string& v, std::array<int, 4>& out) {
    const std::string what = "--safe-area needs L,T,R,B: insets from the left, top, right and bottom edges in "
                             "whole pixels of the 1125 x 2436 screen";
    // The first three numbers end at a comma and the fourth at the end of the text. For
    // "0,44,0,34" the pieces start at 0, 2, 5 and 7. With too few numbers a comma is missing; with
    // a fifth, the last piece is "34,1", which is no number.
    size_t start = 0;
    for (size_t i = 0; i < 4; ++i) {
        const size_t comma = i < 3 ? v.find(',', start) : v.size();
        if (comma == std::string::npos || !ParseNumber(v.substr(start, comma - start), out[i]) || out[i] < 0)
            return Bad(what, v);
        start = comma + 1;
    }
    // Opposite edges are added up, because together they narrow the screen. On a width of 1125 the
    // limit is 562.5, so left and right may cover 562 pixels but not 563.
    const hf::Vec2 screen = hf::DesktopDeviceInfo::kPhoneScreen;
    if (float(out[0] + out[2]) > screen.x / 2 || float(out[1] + out[3]) > screen.y / 2)
        return Bad("--safe-area must leave at least half the screen's width and height", v);
    return {};
}

// The order is the order of --help.
constexpr OptionSpec kOptions[] = {
    {"--headless", nullptr, nullptr, nullptr, "run without a window, at a fixed step of 0.02 s", false,
     [](Options& o, const std::string&) { o.headless = true; return std::string(); }},
    {"--data-dir", nullptr, "DIR", "a folder", "where the player's data lives (default: $XDG_DATA_HOME/hatchfield)",
     false,
     [](Options& o, const std::string& v) {
         // An empty one would silently fall back to the player's own data folder.
         if (v.empty()) return std::string("--data-dir needs a folder, not an empty name");
         o.dataDir = v;
         return std::string();
     }},
    {"--events", nullptr, "FILE", "a file name", "write every event-bus dispatch to FILE as JSON lines", false,
     [](Options& o, const std::string& v) { o.eventsFile = v; return std::string(); }},
    {"--frames", nullptr, "N", "a number of frames", "stop a headless run after N frames", false,
     [](Options& o, const std::string& v) {
         // Parsed into a local first, so the optional is set only by a good value. Its being set
         // is what makes a run bounded, and 0 counts as set.
         int64_t n = 0;
         if (!ParseNumber(v, n) || n < 0) return Bad("--frames needs a whole number of frames", v);
         o.frames = n;
         return std::string();
     }},
    {"--seconds", nullptr, "S", "a number of seconds", "stop a headless run after S seconds of play", false,
     [](Options& o, const std::string& v) {
         // strtod stops at the first character it cannot use, so `end` must be at the end of the
         // text. The empty text needs its own test, since `end` is there from the start. "inf" and
         // "nan" are parsed without complaint and are caught by isfinite.
         char* end = nullptr;
         double s = std::strtod(v.c_str(), &end);
         if (v.empty() || *end != '\0' || !std::isfinite(s) || s < 0)
             return Bad("--seconds needs a number of seconds", v);
         o.seconds = s;
         return std::string();
     }},
    {"--seed", nullptr, "N", "a number", "seed of the game's random generator (default 1)", true,
     [](Options& o, const std::string& v) {
         return ParseNumber(v, o.seed) ? std::string() : Bad("--seed needs a whole number", v);
     }},
    {"--set-pref", nullptr, "KEY=VALUE", "KEY=VALUE",
     "set a stored preference before the game starts (e.g. Tutorial=1)", true,
     [](Options& o, const std::string& v) {
         // Splits at the first '=', so "A=b=c" sets A to "b=c" and "A=" sets an empty value. Only
         // the shape is checked here; whether the value suits the key is decided in
         // Game::ApplyPreferences.
         auto eq = v.find('=');
         if (eq == std::string::npos || eq == 0) return Bad("--set-pref needs KEY=VALUE", v);
         o.prefs.emplace_back(v.substr(0, eq), v.substr(eq + 1));
         return std::string();
     }},
    {"--remote", nullptr, "KEY=VALUE", "KEY=VALUE", "set a remote-configuration value (e.g. EnemySpawnRate=6)", true,
     [](Options& o, const std::string& v) {
         std::string why;
         auto kv = hf::ParseRemoteOverride(v, &why);
         if (!kv) return "--remote needs KEY=VALUE: " + why;
         o.remote.emplace_back(kv->key, kv->value);
         return std::string();
     }},
    {"--ads", nullptr, "NAME=VALUE", "NAME=VALUE",
     "simulated ads: rewardedReady, interstitialReady, rewardedSucceeds (1/0),\n"
     "videoSeconds, interstitialSeconds, interstitialSkipSeconds",
     true,
     [](Options& o, const std::string& v) {
         // The option is tried on throwaway settings, just to check it. The text itself is kept,
         // and the Game constructor parses it again into the real settings, which is why it can
         // pass no place for an error there.
         hf::SimulatedAdSettings probe;
         std::string why;
         if (!hf::ParseSimulatedAdOption(v, probe, &why)) return "--ads: " + why;
         o.ads.push_back(v);
         return std::string();
     }},
    {"--offline", nullptr, nullptr, nullptr, "act as if the device had no internet connection", true,
     [](Options& o, const std::string&) { o.offline = true; return std::string(); }},
    {"--server-time-offset", nullptr, "S", "a number of seconds",
     "seconds added to the server's time (e.g. 7200: back two hours later)", true,
     [](Options& o, const std::string& v) {
         return ParseNumber(v, o.serverTimeOffset) ? std::string()
                                                   : Bad("--server-time-offset needs a whole number of seconds", v);
     }},
    {"--dev-money", nullptr, "AMOUNT", "an amount of money",
     "developer aid: the money is set to AMOUNT when the game starts", true,
     [](Options& o, const std::string& v) {
         // An amount too large for a float comes back from strtof as infinity, so the isfinite
         // test refuses it along with "inf" and "nan".
         char* end = nullptr;
         float amount = std::strtof(v.c_str(), &end);
         if (v.empty() || *end != '\0' || !std::isfinite(amount) || amount < 0)
             return Bad("--dev-money needs an amount of money from 0", v);
         o.devMoney = amount;
         return std::string();
     }},
    {"--script", nullptr, "FILE", "a script file", "play the timed actions of FILE against the game (see README)",
     false, [](Options& o, const std::string& v) { o.scriptFile = v; return std::string(); }},
    {"--autoplay", nullptr, nullptr, nullptr, "let the built-in player play the battles", false,
     [](Options& o, const std::string&) { o.autoplay = true; return std::string(); }},
    {"--levels", nullptr, "N", "a number of levels", "battles the built-in player plays before it stops (default 1)",
     false,
     [](Options& o, const std::string& v) {
         if (!ParseNumber(v, o.levels) || o.levels < 1)
             return Bad("--levels needs a whole number of levels from 1", v);
         return std::string();
     }},
    {"--watch", nullptr, nullptr, nullptr,
     "with --autoplay or --script: play in the window, in real time, to watch it", false,
     [](Options& o, const std::string&) { o.watch = true; return std::string(); }},
    {"--player", nullptr, "PROFILE", "a player profile (good or new)",
     "how the built-in player plays: good (default) or new (slower, no merge chains)", false,
     [](Options& o, const std::string& v) {
         if (v != "good" && v != "new") return Bad("--player needs 'good' or 'new'", v);
         o.newPlayer = v == "new";
         return std::string();
     }},
    {"--safe-area", nullptr, "L,T,R,B", "four insets in pixels",
     "simulate a notch: the screen's edges that the device covers, in pixels\n"
     "of the 1125 x 2436 phone screen (e.g. 0,44,0,34)",
     true,
     [](Options& o, const std::string& v) {
         // The insets are handed over only when all four are good; until then `safeArea` stays
         // unset and the device keeps its own insets.
         std::array<int, 4> insets{};
         std::string error = ParseSafeArea(v, insets);
         if (error.empty()) o.safeArea = insets;
         return error;
     }},
    {"--renderer", nullptr, "KIND", "gpu or cpu",
     "what draws the window's world: gpu (default; the CPU where no GPU context can be had) or cpu", false,
     [](Options& o, const std::string& v) {
         if (v != "gpu" && v != "cpu") return Bad("--renderer needs 'gpu' or 'cpu'", v);
         o.gpuRenderer = v == "gpu";
         return std::string();
     }},
    {"--scene", nullptr, "NAME", "a scene name", "start from this scene of the build list (e.g. Village, Level_3)",
     true, [](Options& o, const std::string& v) { o.scene = v; return std::string(); }},
    {"--size", nullptr, "WxH", "WxH", "the window's first size, or the screenshot's (default 450x975)", false,
     [](Options& o, const std::string& v) {
         // Everything after the first 'x' must be one number, so "450x975" gives 450 and 975,
         // while "450x975x2" fails on "975x2". Both limits are themselves allowed sizes.
         auto x = v.find('x');
         int w = 0, h = 0;
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
             w < 16 || h < 16 || w > 8192 || h > 8192)
             return Bad("--size needs WxH in pixels from 16 to 8192, like 450x975", v);
         o.size = std::make_pair(w, h);
         return std::string();
     }},
    {"--screenshot", nullptr, "FILE", "a PNG file name",
     "without a window: run --scene for --seconds (default 1) of play\n"
     "and save one frame as a PNG",
     false, [](Options& o, const std::string& v) { o.screenshotFile = v; return std::string(); }},
    {"--capture", nullptr, "FILE", "a PNG file name", "with --frames: the window saves its last frame as a PNG",
     false, [](Options& o, const std::string& v) { o.captureFile = v; return std::string(); }},
    {"--record", nullptr, "FILE", "a file name",
     "write every input of the run to FILE, to play it again with --replay", false,
     [](Options& o, const std::string& v) { o.recordFile = v; return std::string(); }},
    {"--replay", nullptr, "FILE", "a recording",
     "play the input recorded in FILE again, headless, on a fresh data folder\n"
     "(a scratch one unless --data-dir is given); with --events, the same log",
     false, [](Options& o, const std::string& v) { o.replayFile = v; return std::string(); }},
    {"--help", "-h", nullptr, nullptr, "show this text", false,
     [](Options& o, const std::string&) { o.help = true; return std::string(); }},
};

// The argument must equal a name or alias exactly. A joined form such as "--seed=7" therefore
// finds nothing and is reported as an unknown option.
const OptionSpec* Find(const std::string& arg) {
    for (const OptionSpec& spec : kOptions)
        if (arg == spec.name || (spec.alias && arg == spec.alias)) return &spec;
    return nullptr;
}

}  // namespace

// Help text starts at column 23 where the option leaves room. "  --frames N" is 12 characters and
// gets 11 spaces; "  --server-time-offset S" is 24 and gets just two, which pushes its help
// further right.
std::string Usage() {
    constexpr size_t kHelpColumn = 23;
    std::string text = "Usage: hatchfield [options]\n";
    for (const OptionSpec& spec : kOptions) {
        std::string head = std::string("  ") + spec.name;
        if (spec.argument) head += std::string(" ") + spec.argument;
        head.append(head.size() < kHelpColumn ? kHelpColumn - head.size() : 2, ' ');
        std::string_view help = spec.help;
        // Writes every help line but the last, which follows after the loop. Once the first line
        // is out, `head` becomes plain spaces, so the lines after it are indented and the option's
        // name is not repeated.
        for (size_t nl; (nl = help.find('\n')) != std::string_view::npos; help.remove_prefix(nl + 1)) {
            text += head;
            text.append(help.substr(0, nl));
            text += '\n';
            head.assign(kHelpColumn, ' ');
        }
        text += head;
        text.append(help);
        text += '\n';
    }
    return text;
}

// `args` must hold the options alone, without the program's name, because a word that is not in
// the table is an error. The options are fit for use only if `error` is empty; after an error they
// hold whatever was read before it. For a repeated option the last value wins, except --set-pref,
// --remote and --ads, which collect all of theirs.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionSpec* spec = Find(a);
        if (!spec) {
            r.error = "unknown option '" + a + "'";
            return r;
        }
        std::string value;
        if (spec->argument) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs " + spec->needs;
                return r;
            }
            // The next argument is taken as the value whatever it looks like, and the loop skips
            // it. "--scene --offline" names a scene "--offline" and does not set the flag.
            value = args[++i];
        }
        r.error = spec->apply(o, value);
        if (!r.error.empty()) return r;
        if (spec->shapesTheGame) {
            // The table's name is stored, not the spelling typed, followed by the value if there
            // is one: "--seed 7" adds "--seed" and "7". Options that only change how a run is
            // shown or stored are left out, which lets a replay differ in them.
            o.gameArgs.push_back(spec->name);
            if (spec->argument) o.gameArgs.push_back(value);
        }
    }
    // The rules from here on look at the finished options, so the order on the command line does
    // not matter. Each one overwrites `error`, so if several are broken the last of them is
    // reported.
    if (o.watch && !o.autoplay && o.scriptFile.empty()) r.error = "--watch needs --autoplay or --script: what to watch";
    if (o.watch && (o.headless || !o.screenshotFile.empty() || !o.replayFile.empty()))
        r.error = "--watch plays in the window and cannot be combined with --headless, --screenshot or --replay";
    if (!o.captureFile.empty() && !o.frames) r.error = "--capture needs --frames N: the frame to save";
    // Only a window has a frame to capture; a headless run would quietly save nothing.
    if (!o.captureFile.empty() && !o.windowed())
        r.error = "--capture saves the window's last frame, but this run has no window (--headless, --screenshot, "
                  "--replay, or --autoplay / --script without --watch)";
    // Every run without a window is a headless one: fixed step, simulated clock, no sound.
    if (!o.windowed()) o.headless = true;
    // Only these four are refused here. Options that shape the game, such as --seed, pass this
    // point and are found in `gameArgs`.
    if (!o.replayFile.empty()) {
        // The recording holds every input of the run; more would make another game.
        const std::pair<bool, const char*> others[] = {{o.autoplay, "--autoplay"},
                                                       {!o.scriptFile.empty(), "--script"},
                                                       {!o.recordFile.empty(), "--record"},
                                                       {!o.screenshotFile.empty(), "--screenshot"}};
        for (auto [given, name] : others)
            if (given) r.error = std::string("--replay plays the recorded input and cannot be combined with ") + name;
    }
    return r;
}

}  // namespace app
