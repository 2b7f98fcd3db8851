#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

std::string Usage() {
    return "Usage: hatchfield [options]\n"
           "  --headless           run without a window, at a fixed step of 0.02 s\n"
           "  --data-dir DIR       where the player's data lives (default: $XDG_DATA_HOME/hatchfield)\n"
           "  --events FILE        write every event-bus dispatch to FILE as JSON lines\n"
           "  --frames N           stop a headless run after N frames\n"
           "  --seconds S          stop a headless run after S seconds of game time\n"
           "  --seed N             seed of the game's random generator (default 1)\n"
           "  --set-pref KEY=VALUE set a stored preference before the game starts (e.g. Tutorial=1)\n"
           "  --help               show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            o.dataDir = *v;
        } else if (a == "--events") {
            const std::string* v = value("a file name");
            if (!v) return r;
            o.eventsFile = *v;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v) return r;
            int64_t n = 0;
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
        } else if (a == "--set-pref") {
            const std::string* v = value("KEY=VALUE");
            if (!v) return r;
            auto eq = v->find('=');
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
    return r;
}

}  // namespace app
