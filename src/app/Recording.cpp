/*
 * Writes the input that fed a run to a text file and plays such a file back into another run. A
 * Recorder puts out a header, then stamps each input with the number of frames done so far.
 * ParseRecording checks the text line by line and builds a Recording, ApplyRecording turns its
 * header into start options, and a Replayer hands the inputs back before the frames they carry.
 * What the writer puts out has to pass the parser, so a new kind of input means changing the
 * writer, the parser and the replayer together.
 */
#include "app/Recording.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "app/InputFile.h"
#include "app/Options.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/services/AdMediation.h"
#include "platform/ui/UIEvents.h"

namespace app {
namespace {

constexpr std::string_view kMagic = "hatchfield-recording";

// Bytes that could split a value into several words or lines, plus '%' itself, which would
// otherwise read back as the start of an escape. Bytes from 0x80 up pass unchanged, so UTF-8 text
// stays readable.
bool Escaped(unsigned char c) { return c <= 0x20 || c == '%' || c == 0x7f; }

// Works byte by byte: "a b%" becomes "a%20b%25".
std::string Escape(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (Escaped(c)) {
            // A '%', two hex digits and the closing zero fill the four bytes exactly.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out;
}

// Undoes Escape; a '%' without two hex digits after it fails the whole text instead of passing
// through. Escapes of bytes that Escape would leave alone are accepted too, in upper or lower
// case.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // Keeps the read below inside the text: for "%2", i + 2 is 2 and so is the size.
        if (i + 2 >= text.size()) return std::nullopt;
        auto r = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // from_chars stops at the first character that is no digit, so "%2g" gives 2 without an
        // error; the end pointer shows that only one digit was used.
        if (r.ec != std::errc() || r.ptr != text.data() + i + 3) return std::nullopt;
        out += char(value);
        i += 2;
    }
    return out;
}

// Reads an integer that must take up the whole text: "12x", "+5", an empty text and a number too
// large for T all fail.
template <class T>
bool Whole(std::string_view text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Reads a float that must take up the whole text. errno is cleared first because strtof sets it on
// a range error but does not reset it, and isfinite turns away "inf" and "nan", which strtof
// accepts. `out` is written even on failure, so callers must look at the result.
bool Finite(const std::string& text, float& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && *end == '\0' && errno != ERANGE && std::isfinite(out);
}

/// Shortest text that reads back as the same float.
std::string Number(float v) {
    // Nine significant digits tell all floats apart: 0.02f is written as 0.0199999996 and reads
    // back to the same bits, so a replayed tick is exactly as long as the recorded one.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

std::string Point(hf::Vec2 p) { return Number(p.x) + " " + Number(p.y); }

}  // namespace

// Reads in one pass: the magic line, the header, then the inputs. The first error ends the parse,
// so a partly filled Recording does not get out. A header item that is left out keeps its default
// from Recording; a repeated one overwrites the earlier, except `option`, which adds up.
std::optional<Recording> ParseRecording(std::string_view text, const std::string& file, std::string& error) {
    Recording rec;
    rec.file = file;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    bool sawMagic = false;
    // Captures lineNo by reference, so a message carries the line being read at that moment.
    auto fail = [&](const std::string& what) {
        error = file + ":" + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        // Counted before empty lines are skipped, so that messages and `input.line` match the line
        // numbers of the file itself.
        ++lineNo;
        const std::vector<std::string> w = LineWords(raw);
        if (w.empty()) continue;
        if (!sawMagic) {
            int version = 0;
            if (w[0] != kMagic || w.size() != 2 || !Whole(w[1], version))
                return fail("not a recording: the first line must be '" + std::string(kMagic) + " " +
                            std::to_string(Recording::kVersion) + "'");
            if (version != Recording::kVersion)
                return fail("a recording of version " + w[1] + "; this build reads version " +
                            std::to_string(Recording::kVersion));
            sawMagic = true;
            continue;
        }
        // A header line names its item; an input line starts with its frame.
        int64_t frame = 0;
        // A leading '-' counts as a number, so "-3" gets the message about negative frames instead
        // of being taken for an unknown header item.
        const bool numbered = std::isdigit(static_cast<unsigned char>(w[0][0])) || w[0][0] == '-';
        if (numbered && !Whole(w[0], frame)) return fail("'" + w[0] + "' is not a frame number");
        if (!numbered) {
            // With the header closed by the first input, `step` is settled before a tick line is
            // checked against it.
            if (!rec.inputs.empty()) return fail("'" + w[0] + "' after the inputs began: the header comes first");
            const std::string& key = w[0];
            if (key == "option") {
                if (w.size() < 2 || w.size() > 3) return fail("'option' needs an option and its value, if it has one");
                std::vector<std::string> words;
                for (size_t i = 1; i < w.size(); ++i) {
                    auto word = Unescape(w[i]);
                    if (!word) return fail("'option': a bad %XX escape in '" + w[i] + "'");
                    words.push_back(*word);
                }
                // The command line's own parser judges the option. One that it accepts but does
                // not keep in gameArgs comes back with other words than went in, and is refused
                // below.
                ParseResult parsed = ParseOptions(words);
                if (!parsed.error.empty()) return fail("'option': " + parsed.error);
                if (parsed.options.gameArgs != words)
                    return fail("'option': " + words[0] + " does not change the game and has no place here");
                // Kept in file order, because ApplyRecording compares this list with the command
                // line's word for word.
                rec.gameArgs.insert(rec.gameArgs.end(), words.begin(), words.end());
            } else if (key == "clock") {
                if (w.size() != 3 || !Whole(w[1], rec.clockMs) || !Whole(w[2], rec.offsetMinutes) ||
                    std::abs(rec.offsetMinutes) > 24 * 60)
                    return fail("'clock' needs UTC milliseconds and an offset in minutes (within a day)");
            } else if (key == "language") {
                if (w.size() != 2) return fail("'language' needs one language code");
                rec.language = w[1];
            } else if (key == "screen") {
                if (w.size() != 3 || !Finite(w[1], rec.screen.x) || !Finite(w[2], rec.screen.y) || rec.screen.x <= 0 ||
                    rec.screen.y <= 0)
                    return fail("'screen' needs a width and a height in pixels, above 0");
            } else if (key == "step") {
                if (w.size() != 2 || (w[1] != "fixed" && w[1] != "free")) return fail("'step' needs 'fixed' or 'free'");
                rec.fixedStep = w[1] == "fixed";
            } else if (key == "data") {
                if (w.size() != 2 || (w[1] != "fresh" && w[1] != "stored"))
                    return fail("'data' needs 'fresh' or 'stored'");
                rec.freshData = w[1] == "fresh";
            } else {
                return fail("unknown header item '" + key + "' (option, clock, language, screen, step, data)");
            }
            continue;
        }
        if (frame < 0) return fail("a frame number from 0, not " + w[0]);
        // Tested ahead of the frame order, so nothing can follow an end, not even a second one;
        // Recording::ended() looks at the last input alone and relies on this.
        if (rec.ended()) return fail("an input after the end");
        // Equal frames are fine: a down and a move that both came before frame 7 keep their order
        // in the file.
        if (!rec.inputs.empty() && frame < rec.inputs.back().frame)
            return fail("frame " + w[0] + " comes after frame " + std::to_string(rec.inputs.back().frame) +
                        ": frames never go back");
        if (w.size() < 2) return fail("frame " + w[0] + " names no input");
        RecordedInput input;
        input.frame = frame;
        input.line = lineNo;
        const std::string& verb = w[1];
        using K = RecordedInput::Kind;
        // Writes the message itself and returns a bool, so that the verbs below can share one
        // exit: when `ok` is false, `error` is already filled in.
        auto point = [&](K kind, const char* what) -> bool {
            input.kind = kind;
            if (w.size() != 4 || !Finite(w[2], input.at.x) || !Finite(w[3], input.at.y)) {
                error = file + ":" + std::to_string(lineNo) + ": '" + verb + "' needs " + what;
                return false;
            }
            return true;
        };
        auto bare = [&](K kind) -> bool {
            input.kind = kind;
            if (w.size() != 2) {
                error = file + ":" + std::to_string(lineNo) + ": '" + verb + "' takes nothing after it";
                return false;
            }
            return true;
        };
        bool ok = true;
        if (verb == "down") {
            ok = point(K::Down, "a point X Y in pixels");
        } else if (verb == "move") {
            ok = point(K::Move, "a point X Y in pixels");
        } else if (verb == "up") {
            ok = point(K::Up, "a point X Y in pixels");
        } else if (verb == "screen") {
            // A size is two numbers like a point, but must also be above 0. That test waits for
            // `ok`, since the values mean nothing when the parse failed.
            ok = point(K::Screen, "a width and a height in pixels, above 0");
            if (ok && (input.at.x <= 0 || input.at.y <= 0))
                return fail("'screen' needs a width and a height in pixels, above 0");
        } else if (verb == "back") {
            ok = bare(K::Back);
        } else if (verb == "backspace") {
            ok = bare(K::Backspace);
        } else if (verb == "submit") {
            ok = bare(K::Submit);
        } else if (verb == "closead") {
            ok = bare(K::CloseAd);
        } else if (verb == "end") {
            ok = bare(K::End);
        } else if (verb == "pause") {
            input.kind = K::Pause;
            if (w.size() != 3 || (w[2] != "0" && w[2] != "1")) return fail("'pause' needs 1 (paused) or 0 (resumed)");
            input.paused = w[2] == "1";
        } else if (verb == "text") {
            input.kind = K::Text;
            if (w.size() != 3) return fail("'text' needs the typed text, escaped");
            auto typed = Unescape(w[2]);
            if (!typed) return fail("'text': a bad %XX escape in '" + w[2] + "'");
            input.text = *typed;
        } else if (verb == "tick") {
            input.kind = K::Tick;
            // Fixed steps have one known length, so a tick line would contradict the header. As
            // fixed is the default, a recording with ticks has to say `step free`.
            if (rec.fixedStep) return fail("'tick' in a recording of fixed steps");
            if (w.size() != 4 || !Finite(w[2], input.dt) || input.dt < 0 || input.dt > 1 || !Whole(w[3], input.clockMs))
                return fail("'tick' needs the frame's seconds (0 to 1) and its clock in UTC milliseconds");
        } else {
            return fail("unknown input '" + verb +
                        "' (down, move, up, back, screen, pause, text, backspace, submit, closead, tick, end)");
        }
        if (!ok) return std::nullopt;
        rec.inputs.push_back(std::move(input));
    }
    if (!sawMagic) {
        // A text without a single line leaves lineNo at 0, while messages count from 1.
        lineNo = std::max(lineNo, 1);
        return fail("empty: not a recording");
    }
    return rec;
}

// Passes the path on as the name that error messages begin with.
std::optional<Recording> LoadRecording(const std::filesystem::path& file, std::string& error) {
    auto text = ReadInputFile(file, "recording", error);
    if (!text) return std::nullopt;
    return ParseRecording(*text, file.string(), error);
}

bool ApplyRecording(const Recording& recording, Options& options, std::string& error) {
    auto joined = [](const std::vector<std::string>& words) {
        std::string text;
        for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
        return text.empty() ? std::string("none") : "'" + text + "'";
    };
    // Checked before anything is changed, so a refusal leaves `options` as they were. The lists
    // must match in order too: the same options given the other way round are refused. A command
    // line with no such options takes the recording's.
    if (!options.gameArgs.empty() && options.gameArgs != recording.gameArgs) {
        error = recording.file + ": the recording was made with " + joined(recording.gameArgs) +
                "; the command line's " + joined(options.gameArgs) +
                " would play another game (leave out the options that change the game)";
        return false;
    }
    // Each option was checked as the recording was read.
    const Options r = ParseOptions(recording.gameArgs).options;
    // Copied one by one, so that options the recording does not govern, such as the data folder
    // and the event log, stay as the command line set them. A new option that goes into gameArgs
    // must be copied here as well, or a replay would accept it and then drop it.
    options.seed = r.seed;
    options.prefs = r.prefs;
    options.remote = r.remote;
    options.ads = r.ads;
    options.offline = r.offline;
    options.serverTimeOffset = r.serverTimeOffset;
    options.devMoney = r.devMoney;
    options.scene = r.scene;
    options.gameArgs = recording.gameArgs;
    options.headless = true;
    options.start = Options::Start{.clockMs = recording.clockMs,
                                   .offsetMinutes = recording.offsetMinutes,
                                   .language = recording.language,
                                   .screenWidth = recording.screen.x,
                                   .screenHeight = recording.screen.y};
    return true;
}

// The file is opened and emptied here, not in Begin, so `ok()` has an answer as soon as the
// recorder exists. Binary mode keeps '\n' a single byte on every platform.
Recorder::Recorder(const std::filesystem::path& file, RecordingStart start)
    : out_(file, std::ios::trunc | std::ios::binary), start_(std::move(start)) {}

// The listeners hold `this`, so they must go before the recorder does, and the engine must still
// be alive at this point. Without a Begin there is nothing to disconnect.
Recorder::~Recorder() {
    if (!engine_) return;
    engine_->input().fed.Disconnect(inputConnection_);
    if (auto* ads = engine_->services().ads.get()) ads->closedEarly.Disconnect(adsConnection_);
}

// Everything written goes through here, so this one test of `ended_` silences the other methods
// after End.
void Recorder::Line(const std::string& text) {
    if (ended_) return;
    // Line by line: a run killed at any moment leaves every input before the kill.
    out_ << text << '\n' << std::flush;
}

// Must run before the methods that write inputs: they do not check for it, and their lines would
// land ahead of the magic line. A second call does nothing.
void Recorder::Begin(hf::Engine& engine) {
    if (engine_) return;
    engine_ = &engine;
    Line(std::string(kMagic) + " " + std::to_string(Recording::kVersion));
    // An option and its value on one line.
    std::string option;
    // Each word that starts with "--" closes the option before it. The words --seed, 2,
    // --set-pref, "a=b c" give the lines `option --seed 2` and `option --set-pref a=b%20c`; the
    // last option is written after the loop.
    for (const std::string& word : start_.gameArgs) {
        if (word.starts_with("--") && !option.empty()) {
            Line("option" + option);
            option.clear();
        }
        option += " " + Escape(word);
    }
    if (!option.empty()) Line("option" + option);
    Line("clock " + std::to_string(start_.clock.time_since_epoch().count()) + " " +
         std::to_string(start_.offsetMinutes));
    // The parser wants exactly one word here, so an empty language is written as "en", which is
    // also the default in Recording.
    Line("language " + (start_.language.empty() ? std::string("en") : Escape(start_.language)));
    // Both sides must be above 0 by now, or ParseRecording refuses the file.
    Line("screen " + Point(engine.input().screenSize()));
    Line(std::string("step ") + (start_.fixedStep ? "fixed" : "free"));
    Line(std::string("data ") + (start_.freshData ? "fresh" : "stored"));
    // Connected once the header is out, so no input can land inside it. The lambda reads frame_
    // when the input comes: after three FrameDone calls a press is written as `3 down X Y`, to be
    // fed before frame 3.
    inputConnection_ = engine.input().fed.Connect([this](const hf::FedInput& fed) {
        using K = hf::FedInput::Kind;
        const std::string at = std::to_string(frame_) + " ";
        switch (fed.kind) {
            case K::Down: Line(at + "down " + Point(fed.at)); break;
            case K::Move: Line(at + "move " + Point(fed.at)); break;
            case K::Up: Line(at + "up " + Point(fed.at)); break;
            case K::Back: Line(at + "back"); break;
            case K::Screen: Line(at + "screen " + Point(fed.at)); break;
        }
    });
    if (auto* ads = engine.services().ads.get())
        adsConnection_ = ads->closedEarly.Connect([this] { Line(std::to_string(frame_) + " closead"); });
}

// To be called before FrameDone raises the count, so that the tick shares its number with the
// inputs fed ahead of the same frame. Meant for free steps alone, since the parser turns down
// ticks in a fixed recording.
void Recorder::Tick(float dt, hf::WallTime clock) {
    Line(std::to_string(frame_) + " tick " + Number(dt) + " " + std::to_string(clock.time_since_epoch().count()));
}

// The run's owner has to report pauses and typing through these four methods, because the `fed`
// listener covers just the pointer, the back button and the screen size.
void Recorder::Pause(bool paused) { Line(std::to_string(frame_) + (paused ? " pause 1" : " pause 0")); }
void Recorder::Text(std::string_view utf8) { Line(std::to_string(frame_) + " text " + Escape(utf8)); }
void Recorder::Backspace() { Line(std::to_string(frame_) + " backspace"); }
void Recorder::Submit() { Line(std::to_string(frame_) + " submit"); }

void Recorder::End() {
    // Written before `ended_` is set, since Line drops everything afterwards; for the same reason
    // a second End adds nothing.
    Line(std::to_string(frame_) + " end");
    ended_ = true;
}

// Feeds from `next_` onwards, so no input is handed over twice. With inputs at frames 0, 0 and 3,
// the call for frame 0 feeds two, those for 1 and 2 feed none, and the call for 3 feeds the last.
// `dt` and `clock` keep the caller's values unless a tick is among the inputs.
void Replayer::BeforeFrame(hf::Engine& engine, int64_t frame, float& dt, hf::WallTime& clock) {
    using K = RecordedInput::Kind;
    for (; next_ < recording_.inputs.size() && recording_.inputs[next_].frame <= frame; ++next_) {
        const RecordedInput& in = recording_.inputs[next_];
        if (in.kind == K::End) return;  // stays unconsumed: finished() reads it
        switch (in.kind) {
            case K::Down: engine.input().PointerDown(in.at); break;
            case K::Move: engine.input().PointerMove(in.at); break;
            case K::Up: engine.input().PointerUp(in.at); break;
            case K::Back: engine.input().Back(); break;
            case K::Screen: engine.input().SetScreenSize(in.at); break;
            case K::Pause: engine.SetApplicationPaused(in.paused); break;
            case K::Text: engine.ui().TypeText(in.text); break;
            case K::Backspace: engine.ui().Backspace(); break;
            case K::Submit: engine.ui().Submit(); break;
            case K::CloseAd:
                if (auto* ads = engine.services().ads.get()) ads->CloseEarly();
                break;
            case K::Tick:
                dt = in.dt;
                clock = hf::WallTime(std::chrono::milliseconds(in.clockMs));
                break;
            case K::End: break;
        }
    }
}

// With an end at frame 120 this turns true at 120, when frames 0 to 119 have run. Without an end,
// and with the last input at frame 57, it is still false at 57 and turns true at 58.
bool Replayer::finished(int64_t frame) const {
    if (recording_.inputs.empty()) return true;
    const RecordedInput& last = recording_.inputs.back();
    if (last.kind == RecordedInput::Kind::End) return frame >= last.frame;
    // Cut short (a kill): the inputs of its last frame are fed, and that frame is played.
    return next_ >= recording_.inputs.size() && frame > last.frame;
}

}  // namespace app
