/*
 * Sets up a run of the game on disk and in memory, and drives it without a window. The constructor
 * builds the clock, then the services that refer to it, then the engine that takes ownership of
 * both, and last the optional recorder and event log. After that a run goes through
 * ApplyPreferences, Boot, a loop of engine ticks and Shutdown; RunHeadless shows that order in
 * full. Wall time is either the machine's clock or a simulated one that the run moves itself, and
 * `simulatedClock_` being null tells the two apart. StepPlayers lets the script and the built-in
 * player act before a tick and reports whether the run goes on.
 */
#include "app/Game.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <chrono>
#include <optional>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "app/Autoplay.h"
#include "app/Recording.h"
#include "app/Script.h"
#include "content/BuildList.h"
#include "content/EngineSetup.h"
#include "content/data/GameData.h"
#include "platform/core/Json.h"
#include "platform/input/Input.h"
#include "game/economy/MoneyChanger.h"
#include "game/framework/SaveData.h"
#include "platform/core/Log.h"
#include "platform/audio/Mixer.h"
#include "platform/services/ClockServerTime.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/services/SimulatedLeaderboard.h"
#include "platform/services/StoredDailyStreak.h"
#include "platform/storage/SaveService.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/storage/StorageDatabase.h"

namespace app {
namespace {

// The signal handler does nothing but set this flag, because little else is allowed inside one.
// RunHeadless looks at it before each frame, so Ctrl+C still ends in an orderly Shutdown.
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

}  // namespace

// A variable that is set but empty counts as unset; otherwise the path would become relative to
// the working directory. With neither variable usable, the data goes into a folder under the
// working directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "hatchfield";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "hatchfield";
    return std::filesystem::current_path() / "hatchfield-data";
}

// A folder that does not exist yet is fresh, and so is one holding only other files such as
// analytics.jsonl. The error_code overload keeps exists() from throwing; a path that cannot be
// examined counts as absent.
bool DataFolderIsFresh(const std::filesystem::path& dir) {
    std::error_code ec;
    for (const char* kept : {"prefs.db", "saves.db", "remote_config.json", "notifications.json"})
        if (std::filesystem::exists(dir / kept, ec)) return false;
    return true;
}

// Failure is reported through `error`, not by an exception, and leaves the object partly built.
// After a data folder failure `engine_` is still null, so check `error` before calling engine().
Game::Game(const Options& options, std::string& error) {
    dataDir_ = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    devMoney_ = options.devMoney;
    // Asked before the stores are opened further down, since they work on the very files whose
    // absence makes a folder fresh. The recording stores the answer.
    const bool freshData = DataFolderIsFresh(dataDir_);
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    // An existing folder is no error for create_directories, so the second test is there for a
    // path that exists but is something else.
    if (ec || !std::filesystem::is_directory(dataDir_)) {
        error = "cannot use data folder " + dataDir_.string() + ": " + (ec ? ec.message() : "not a folder");
        return;
    }

    // Headless runs keep wall time in step with game time, so a run is the same however fast it goes.
    // A recorded window reads the machine's clock once a frame, into the recording.
    std::unique_ptr<hf::Clock> clock;
    if (options.headless || !options.recordFile.empty()) {
        hf::WallTime startTime = hf::SystemClock().UtcNow();
        int offset = hf::SystemClock().LocalOffsetMinutes();
        // A replay starts from the recorded moment and time zone offset in place of the machine's,
        // so what the game reads from the clock matches the recorded run.
        if (options.start) {
            startTime = hf::WallTime(std::chrono::milliseconds(options.start->clockMs));
            offset = options.start->offsetMinutes;
        }
        auto simulated = std::make_unique<hf::SimulatedClock>(startTime, offset);
        // The plain pointer is taken before ownership moves on to `clock` and later to the engine.
        // It stays valid as long as `engine_` lives.
        simulatedClock_ = simulated.get();
        clock = std::move(simulated);
    } else {
        clock = std::make_unique<hf::SystemClock>();
    }
    hf::Services services;
    // A window plays sound through the mixer; headless runs have no audio backend.
    if (!options.headless) services.audio = std::make_unique<hf::Mixer>();
    // Preferences and records share one file, so one player action is one commit; records of the
    // older two-file layout move in once.
    auto database = hf::StorageDatabase::Open((dataDir_ / "prefs.db").string(), (dataDir_ / "saves.db").string());
    // The database is shared: the preference store gets a copy of the handle and the save service,
    // built last, takes over the local one. Do not use `database` after that move.
    hf::StorageTransaction::Register(database.get());
    services.prefs = std::make_unique<hf::SqlitePreferenceStore>(database);
    // Several services keep working with `*clock` while the local pointer still owns it. Moving
    // the unique_ptr into the engine later changes the owner but not the object's address, so
    // these references hold.
    services.analytics = std::make_unique<hf::JsonLinesAnalytics>(dataDir_ / "analytics.jsonl", *clock);
    auto remote = std::make_unique<hf::JsonRemoteConfig>(hf::AssetsDir() / "remote_config.json",
                                                         dataDir_ / "remote_config.json");
    for (auto& [key, value] : options.remote) remote->Set(key, value);
    services.remoteConfig = std::move(remote);
    hf::SimulatedAdSettings ads;
    for (auto& text : options.ads) hf::ParseSimulatedAdOption(text, ads, nullptr);  // checked by the parser
    services.ads = std::make_unique<hf::SimulatedAdMediation>(ads);
    auto serverTime = std::make_unique<hf::ClockServerTime>(*clock, hf::ServerTimeSettings{.offsetSeconds = options.serverTimeOffset, .offline = options.offline});
    // The streak has to be built before `serverTime` is moved into the services on the next line,
    // as the local pointer is null from then on.
    services.dailyStreak = std::make_unique<hf::StoredDailyStreak>("DailyReward", *services.prefs, *serverTime, *clock);
    services.serverTime = std::move(serverTime);
    services.notifications = std::make_unique<hf::DesktopNotifications>(*clock, dataDir_ / "notifications.json");
    services.leaderboard = std::make_unique<hf::SimulatedLeaderboard>(*services.prefs);
    services.haptics = std::make_unique<hf::RecordingHaptics>();
    // getenv returns null for an unset variable, and a string_view must not be made from null.
    auto env = [](const char* name) -> std::string_view {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    // A replay uses the recorded language if there is one; otherwise the locale variables decide.
    // The result also goes into a new recording, which makes that run independent of the
    // environment it is replayed in.
    const std::string language = options.start && !options.start->language.empty()
                                     ? options.start->language
                                     : hf::LanguageFromLocale(env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
    auto device = std::make_unique<hf::DesktopDeviceInfo>(language);
    device->SetInternetReachable(!options.offline);
    if (const auto& inset = options.safeArea) {
        auto [left, top, right, bottom] = *inset;
        device->SetSafeInsets(float(left), float(top), float(right), float(bottom));
    }
    services.device = std::move(device);
    services.saves = std::make_unique<hf::SaveService>(std::make_unique<hf::SaveRecordStore>(std::move(database)));
    // From here on the local `services` and `clock` are handed over, so later code reaches both
    // through the engine.
    engine_ = std::make_unique<hf::Engine>(std::move(services), options.seed, std::move(clock));
    engine_->services().saves->Attach(*engine_);
    content::ConfigureEngine(*engine_);
    content::LoadGameData(engine_->assets(), hf::AssetsDir() / "data");
    engine_->SetBuildList(content::BuildList());
    if (!options.scene.empty()) {
        // A negative index means the name is not in the build list. Without --scene, `startScene_`
        // keeps its 0, the first scene.
        startScene_ = engine_->BuildIndexOf(options.scene);
        if (startScene_ < 0) {
            error = "--scene: no scene named '" + options.scene + "' (scenes: " + SceneNames(*engine_) + ")";
            return;
        }
    }

    if (options.start) startScreen_ = hf::Vec2{options.start->screenWidth, options.start->screenHeight};
    if (!options.recordFile.empty()) {
        // The recording notes the state the run really starts from: the clock and language as
        // resolved above, and whether frames have a fixed length. RunHeadless reads that last
        // value to choose how a replay is timed.
        recorder_ = std::make_unique<Recorder>(
            options.recordFile, RecordingStart{.gameArgs = options.gameArgs,
                                               .clock = engine_->clock().UtcNow(),
                                               .offsetMinutes = engine_->clock().LocalOffsetMinutes(),
                                               .language = language,
                                               .fixedStep = options.headless,
                                               .freshData = freshData});
        if (!recorder_->ok()) {
            error = "cannot write the recording " + options.recordFile;
            return;
        }
    }

    if (!options.eventsFile.empty()) {
        events_ = std::make_unique<EventLog>(options.eventsFile);
        if (!events_->ok()) {
            error = "cannot write the event log " + options.eventsFile;
            return;
        }
    }
}

// The resets fix the order of teardown. Left to the member declarations, `events_` would be
// destroyed before `engine_`; this way the event log outlives the engine and whatever it still
// does while being destroyed.
Game::~Game() {
    Shutdown();
    recorder_.reset();
    engine_.reset();
    events_.reset();
}

namespace {
// The whole text has to be the number: "12" gives 12, while "12x", "+5", " 5", an empty text and a
// value too large for long long give nullopt.
std::optional<long long> WholeNumber(const std::string& value) {
    long long n = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || ptr != value.data() + value.size()) return std::nullopt;
    return n;
}

// errno is cleared first because strtof sets it on a range error but never resets it. "1e3" gives
// 1000; "1e99" fails by ERANGE and "inf" by the isfinite test.
std::optional<float> FiniteNumber(const std::string& value) {
    char* end = nullptr;
    errno = 0;
    float f = std::strtof(value.c_str(), &end);
    if (value.empty() || *end || errno == ERANGE || !std::isfinite(f)) return std::nullopt;
    return f;
}

// A key that SaveData knows is checked against its own type, and each case returns. Only unknown
// keys reach the end, where the text decides: "5" is stored as an int, "0.5" as a float, "abc" as
// a string.
bool ApplyPreference(const std::string& key, const std::string& value, std::string& error) {
    // The store is typed: the game's own keys keep their type and range, others take the value's shape.
    const std::string what = "--set-pref " + key + "=" + value + ": ";
    auto n = WholeNumber(value);
    if (auto k = SaveData::FindKey(key)) switch (k->type) {
            case SaveData::KeyType::Text:
                SaveData::SetString(key, value);
                return true;
            case SaveData::KeyType::Money: {
                auto f = FiniteNumber(value);
                if (!f || *f < 0) {
                    error = what + "money needs a finite number of at least 0";
                    return false;
                }
                SaveData::SetMoney(*f);
                return true;
            }
            case SaveData::KeyType::Int:
                // Both ends of the range are allowed. `n` is empty for text that is no whole
                // number, so "1.5" is refused here and not rounded.
                if (!n || *n < k->min || *n > k->max) {
                    error = what + key + " needs a whole number from " + std::to_string(k->min) + " to " +
                            std::to_string(k->max);
                    return false;
                }
                if (key == "resource")
                    SaveData::SetResource(int(*n));
                else
                    SaveData::SetInt(key, int(*n));
                return true;
        }
    // The range test keeps the cast to int exact. "3000000000" is a whole number but does not fit,
    // so it goes on to the float branch.
    if (n && *n >= INT32_MIN && *n <= INT32_MAX) {
        SaveData::SetInt(key, int(*n));
    } else if (auto f = FiniteNumber(value)) {
        SaveData::SetFloat(key, *f);
    } else {
        SaveData::SetString(key, value);
    }
    return true;
}
}  // namespace

// Values are written in the order given, so the last one wins for a repeated key. The first bad
// value stops the work, with those before it already stored.
bool Game::ApplyPreferences(const Options& options, std::string& error) {
    for (auto& [key, value] : options.prefs)
        if (!ApplyPreference(key, value, error)) return false;
    return true;
}

// The screen size is set and the recorder begun before the scene loads, so whatever the scene does
// while loading already sees the replayed screen and falls inside the recording. RunHeadless
// applies the preferences before this call for the same reason.
void Game::Boot() {
    if (startScreen_) engine_->input().SetScreenSize(*startScreen_);
    if (recorder_) recorder_->Begin(*engine_);
    engine_->LoadSceneNow(startScene_);
    // The helper object is exempt from scene unloading, so it outlives the start scene it is
    // created in.
    if (devMoney_) {
        hf::GameObject* aid = hf::GameObject::Create("MoneyChanger");
        engine_->DontDestroyOnLoad(aid);
        aid->AddComponent<MoneyChanger>()->money = *devMoney_;
    }
}

std::string SceneNames(const hf::Engine& engine) {
    std::string names;
    for (const hf::SceneDef& def : engine.buildList()) {
        if (!names.empty()) names += ", ";
        names += hf::SceneNameFromPath(def.path);
    }
    return names;
}

void Game::AdvanceClock(float seconds) {
    if (simulatedClock_) simulatedClock_->AdvanceSeconds(seconds);
}

void Game::SetClock(hf::WallTime t) {
    if (simulatedClock_) simulatedClock_->Set(t);
}

// Does something only for a recorded run. The same `now` goes to the game's clock and to the
// recording; reading the machine twice could give two different times, and the replay would drift
// from the run.
void Game::BeforeFreeTick(float dt) {
    if (!recorder_ || !simulatedClock_) return;
    const hf::WallTime now = hf::SystemClock().UtcNow();
    simulatedClock_->Set(now);
    recorder_->Tick(dt, now);
}

void Game::FrameDone() {
    if (recorder_) recorder_->FrameDone();
}

// Runs once, however often it is called: the run loop calls it and the destructor calls it again.
// The test for a null engine covers a constructor that gave up early. The recorder is ended before
// the engine quits.
void Game::Shutdown() {
    if (shutDown_ || !engine_) return;
    shutDown_ = true;
    if (recorder_) recorder_->End();
    engine_->Quit();
}

PlayStep StepPlayers(hf::Engine& engine, ScriptPlayer* script, Autoplay* bot, bool bounded) {
    std::string failure;
    if (script) {
        if (!script->BeforeFrame(engine, failure)) {
            hf::Log::Info("Script stopped: " + failure);
            return PlayStep::Failed;
        }
        // A finished script ends the run only if no bound was given and no built-in player is
        // there to carry on. With a bound, the frames go on until it is reached.
        if (!bounded && script->finished() && !bot) return PlayStep::Done;
    }
    if (bot) {
        if (!bot->BeforeFrame(engine, failure)) {
            hf::Log::Info("Autoplay stopped: " + failure);
            return PlayStep::Failed;
        }
        if (!bounded && bot->finished()) return PlayStep::Done;
    }
    return PlayStep::Go;
}

// Returns 0 for a run that ended normally or was interrupted, 1 when the script or the built-in
// player failed, and 2 for a bad preference, which is found before any scene loads.
int RunHeadless(Game& game, const Options& options, ScriptPlayer* script, Autoplay* bot, Replayer* replay) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    hf::Engine& engine = game.engine();
    const float step = engine.time().fixedDeltaTime;
    const bool bounded = options.frames || options.seconds;
    const bool driven = script || bot || replay;
    // A free-step replay repeats a windowed run whose frames differ in length. `dt` and `clock`
    // below are then filled from the recording for each frame, while other runs keep the fixed
    // step.
    const bool freeStep = replay && !replay->recording().fixedStep;
    float dt = step;
    hf::WallTime clock = engine.clock().UtcNow();
    if (!bounded && !driven) hf::Log::Info("Running headless in real time until interrupted (Ctrl+C).");

    std::string error;
    if (!game.ApplyPreferences(options, error)) {
        hf::Log::Info("hatchfield: " + error);
        return 2;
    }
    game.Boot();
    auto next = std::chrono::steady_clock::now();
    for (int64_t frame = 0; !g_stop; ++frame) {
        // The bounds are tested before the tick, so --frames 0 boots the game and ticks nothing.
        // The small tolerance on the seconds accepts a sum of steps that lands a hair under the
        // bound, which would otherwise cost one more frame.
        if (options.frames && frame >= *options.frames) break;
        // Time played: a paused game (the connectivity guard) still reaches the bound.
        if (options.seconds && engine.time().unscaledTime >= *options.seconds - 1e-6) break;
        const PlayStep played = StepPlayers(engine, script, bot, bounded);
        if (played == PlayStep::Failed) {
            game.Shutdown();
            return 1;
        }
        if (played == PlayStep::Done) break;
        // The recorded input goes in before the tick that uses it. A free-step replay also sets
        // the clock now, so the frame sees its recorded time; a fixed-step run moves the clock on
        // after the tick.
        if (replay) {
            replay->BeforeFrame(engine, frame, dt, clock);
            if (replay->finished(frame)) break;
            if (freeStep) game.SetClock(clock);
        }
        engine.Tick(dt);
        if (!freeStep) game.AdvanceClock(step);
        game.FrameDone();
        // Only an open-ended run that nobody drives is slowed to real time. `next` grows from the
        // previous target and not from the current time, so a late wake-up does not add up over
        // many frames.
        if (!bounded && !driven) {
            next += std::chrono::microseconds(int64_t(step * 1e6));
            std::this_thread::sleep_until(next);
        }
    }
    game.Shutdown();
    return 0;
}

}  // namespace app
