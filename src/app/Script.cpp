/*
 * Reads a script of waits, touches and checks, one action a line, and plays it against an engine
 * as the frames go by. ParseScript builds the list of actions, and CheckScriptNames can compare
 * their object names with the set CollectSceneObjectNames gathers, so that a misspelt name shows
 * up before play. ScriptPlayer runs from BeforeFrame: Begin starts the next action, Continue
 * carries on one that takes time, and `busy_` tells which is due. A touch goes in at the object's
 * place on screen and fails when something unrelated takes it.
 */
#include "app/Script.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/InputFile.h"
#include "content/data/GameData.h"
#include "content/prefabs/Battlefield.h"
#include "content/prefabs/Prefabs.h"
#include "platform/engine/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/ui/RectTransform.h"

namespace app {
namespace {

constexpr float kDefaultWaitForTimeout = 10.0f;
constexpr float kDefaultPress = 0.1f;
constexpr float kDefaultDrag = 0.3f;

bool ParseSeconds(const std::string& text, float& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The test for a finite value also catches numbers too large for a double, which strtod
    // returns as infinity.
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0) return false;
    out = float(v);
    return true;
}

std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

}  // namespace

// Stops at the first bad line. A text with no actions in it is still a valid script, with an empty
// list.
std::optional<Script> ParseScript(const std::string& text, const std::string& file, std::string& error) {
    Script script{file, {}};
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::vector<std::string> w = LineWords(raw);
        if (w.empty()) continue;
        ScriptAction a;
        a.line = lineNo;
        const std::string& verb = w[0];
        auto fail = [&](const std::string& what) {
            error = Where(file, lineNo) + what;
            return std::nullopt;
        };
        // Fills in the action's time: `press Egg` has no third word and gets the 0.1 s default,
        // while `press Egg 0.5` parses it. Each verb checks its word count first, so a missing
        // time is accepted just where it is optional.
        auto seconds = [&](size_t i, float fallback) -> bool {
            if (i >= w.size()) {
                a.seconds = fallback;
                return true;
            }
            return ParseSeconds(w[i], a.seconds);
        };
        if (verb == "wait") {
            a.kind = ScriptAction::Kind::Wait;
            if (w.size() != 2 || !seconds(1, 0)) return fail("'wait' needs a number of seconds");
        } else if (verb == "waitfor") {
            a.kind = ScriptAction::Kind::WaitFor;
            if (w.size() < 2 || w.size() > 3 || !seconds(2, kDefaultWaitForTimeout))
                return fail("'waitfor' needs an object name and optionally a timeout in seconds");
            a.name = w[1];
        } else if (verb == "tap") {
            a.kind = ScriptAction::Kind::Tap;
            if (w.size() != 2) return fail("'tap' needs one object name");
            a.name = w[1];
        } else if (verb == "press") {
            a.kind = ScriptAction::Kind::Press;
            if (w.size() < 2 || w.size() > 3 || !seconds(2, kDefaultPress))
                return fail("'press' needs an object name and optionally seconds to hold");
            a.name = w[1];
        } else if (verb == "drag") {
            a.kind = ScriptAction::Kind::Drag;
            if (w.size() < 3 || w.size() > 4 || !seconds(3, kDefaultDrag))
                return fail("'drag' needs two object names and optionally seconds");
            a.name = w[1];
            a.target = w[2];
        } else if (verb == "expect" || verb == "expectnot") {
            a.kind = verb == "expect" ? ScriptAction::Kind::Expect : ScriptAction::Kind::ExpectNot;
            if (w.size() != 2) return fail("'" + verb + "' needs one object name");
            a.name = w[1];
        } else {
            return fail("unknown action '" + verb + "' (wait, waitfor, tap, press, drag, expect, expectnot)");
        }
        script.actions.push_back(std::move(a));
    }
    return script;
}

std::optional<Script> LoadScript(const std::filesystem::path& file, std::string& error) {
    auto text = ReadInputFile(file, "script", error);
    if (!text) return std::nullopt;
    return ParseScript(*text, file.string(), error);
}

bool CheckScriptNames(const Script& script, const std::set<std::string>& known, std::string& error) {
    for (const auto& a : script.actions) {
        for (const std::string* n : {&a.name, &a.target}) {
            // An empty name means the action has no such part: a wait names nothing, and only a
            // drag has a target.
            if (n->empty() || known.count(*n)) continue;
            error = Where(script.file, a.line) + "no object named '" + *n + "' in any scene";
            return false;
        }
    }
    return true;
}

// Loads every scene of the build list into a throwaway engine and notes the names of its objects.
// The preferences are held in memory, so the player's stored ones are not involved.
std::set<std::string> CollectSceneObjectNames(const std::vector<hf::SceneDef>& buildList) {
    std::set<std::string> names;
    hf::LogCapture quiet;  // the scratch run's log lines are not the player's business
    hf::Log::SetStderr(false);
    {
        // The inner block destroys the scratch engine before stderr logging is switched back on,
        // which keeps its shutdown quiet as well.
        hf::Services services;
        services.prefs = std::make_unique<hf::MemoryPreferenceStore>();
        hf::Engine scratch(std::move(services), 1, std::make_unique<hf::SimulatedClock>());
        content::LoadGameData(scratch.assets(), hf::AssetsDir() / "data");
        scratch.SetBuildList(buildList);
        for (size_t i = 0; i < buildList.size(); ++i) {
            scratch.LoadSceneNow(int(i));
            // Has to happen inside the loop, while this scene is the active one.
            scratch.activeScene()->ForEachObject([&](hf::GameObject& go) { names.insert(go.name()); });
        }
        scratch.survivors().ForEachObject([&](hf::GameObject& go) { names.insert(go.name()); });
        // Objects the battle makes from templates as it runs (eggs, creatures, turrets) are named after them.
        names.insert(content::battlefield::TurretPrefab().name);
        for (int level = 0; level < content::kEggLevels; ++level)
            for (const hf::Prefab* p : {&content::EggPrefab(level), &content::EnemyEggPrefab(level),
                                        &content::PlayerCreaturePrefab(level), &content::EnemyCreaturePrefab(level)})
                names.insert(p->name);
    }
    hf::Log::SetStderr(true);
    return names;
}

// Gives the point to touch: the centre of the rectangle for a UI object, otherwise the object's
// world position projected to the screen. A UI object whose rectangle has no size in either
// direction is treated as a world object. Empty when the projection gives no point.
std::optional<hf::Vec2> ScreenPointOf(hf::Engine& engine, hf::GameObject& object) {
    if (object.GetComponent<hf::RectTransform>()) {
        hf::Rect r = hf::RectTransform::ScreenRectOf(object);
        if (r.width > 0 || r.height > 0) return r.center();
    }
    auto p = engine.input().WorldToScreenPoint(object.transform().position());
    if (!p) return std::nullopt;
    return hf::Vec2{p->x, p->y};
}

namespace {
// The touch reached the object, a part of it, or what it is part of.
bool Related(hf::GameObject* took, hf::GameObject* wanted) {
    if (!took || !wanted) return false;
    return took == wanted || took->transform().IsChildOf(&wanted->transform()) ||
           wanted->transform().IsChildOf(&took->transform());
}
}  // namespace

// Looked up afresh on each use and not kept, since an object may be gone by a later frame.
hf::GameObject* ScriptPlayer::Find(hf::Engine& engine, const std::string& name) const {
    return engine.FindObjectByName(name);
}

// Starts an action that BeforeFrame has just taken from the list. Expect and expectnot are decided
// on the spot, waits are left to Continue, and touches try their first step at once. False means
// the script has failed and `error` says why.
bool ScriptPlayer::Begin(hf::Engine& engine, const ScriptAction& a, std::string& error) {
    startedAt_ = engine.time().time;
    phase_ = 0;
    busy_ = true;
    if (a.kind == ScriptAction::Kind::Wait || a.kind == ScriptAction::Kind::WaitFor) return true;
    if (a.kind == ScriptAction::Kind::Expect || a.kind == ScriptAction::Kind::ExpectNot) {
        busy_ = false;
        bool present = Find(engine, a.name) != nullptr;
        // Passes when the object is there for an expect, or missing for an expectnot.
        if (present == (a.kind == ScriptAction::Kind::Expect)) return true;
        error = Where(script_.file, a.line) + (present ? "an active object named '" + a.name + "' is there"
                                                       : "no active object named '" + a.name + "'");
        return false;
    }
    // Objects may appear a little after the script reaches them (a scene still loading).
    return Continue(engine, error);
}

bool ScriptPlayer::Continue(hf::Engine& engine, std::string& error) {
    // BeforeFrame moves `next_` on before it calls Begin, so the action under way is the one
    // before it.
    const ScriptAction& a = script_.actions[next_ - 1];
    const double elapsed = engine.time().time - startedAt_;
    auto where = Where(script_.file, a.line);
    // Returns 1 when the object has a screen point, 0 when there is no such object and -1 when it
    // is off screen. Only -1 sets `error`, because a missing object may still turn up.
    auto locate = [&](const std::string& name, hf::Vec2& out) -> int {
        hf::GameObject* go = Find(engine, name);
        if (!go) return 0;
        auto p = ScreenPointOf(engine, *go);
        if (!p) {
            error = where + "'" + name + "' is not on screen";
            return -1;
        }
        out = *p;
        return 1;
    };
    auto& input = engine.input();
    switch (a.kind) {
        case ScriptAction::Kind::Wait:
            // The small margin stops rounding in the summed frame times from costing one more
            // frame: the float 0.1 is slightly larger than the double 0.1.
            busy_ = elapsed < a.seconds - 1e-6;
            return true;
        case ScriptAction::Kind::WaitFor:
            // The object is looked for before the timeout is tested, so one that appears in the
            // last frame still counts.
            if (Find(engine, a.name)) {
                busy_ = false;
            } else if (elapsed > a.seconds) {
                error = where + "no active object named '" + a.name + "' after " + std::to_string(a.seconds) + " s";
                return false;
            }
            return true;
        case ScriptAction::Kind::Expect:
        case ScriptAction::Kind::ExpectNot:
            busy_ = false;
            return true;
        case ScriptAction::Kind::Tap:
        case ScriptAction::Kind::Press:
        case ScriptAction::Kind::Drag: {
            // Phase 0 looks for the object and presses it; phase 1 moves the finger until it is
            // done. A missing object is tried again on later frames for up to 10 s, but one that
            // is off screen fails at once.
            if (phase_ == 0) {
                int found = locate(a.name, from_);
                if (found < 0) return false;
                if (found == 0) {
                    if (elapsed > kDefaultWaitForTimeout) {
                        error = where + "no active object named '" + a.name + "'";
                        return false;
                    }
                    return true;
                }
                // The drag's target gets no such waiting time: it must be there when the first
                // object is found. An empty `error` means it was not found, since `locate` has
                // already written the message for one off screen.
                if (a.kind == ScriptAction::Kind::Drag && locate(a.target, to_) <= 0) {
                    if (error.empty()) error = where + "no active object named '" + a.target + "'";
                    return false;
                }
                const double now = engine.time().time;
                if (a.kind == ScriptAction::Kind::Drag)
                    finger_.Drag(input, from_, to_, a.seconds, now);
                else
                    finger_.Hold(input, from_, a.kind == ScriptAction::Kind::Tap ? 0.0 : a.seconds, now);
                // A touch that something else took (the opening curtain, a panel in front) would
                // otherwise do nothing and the run would still pass.
                hf::GameObject* wanted = Find(engine, a.name);
                // Read straight after the finger's call, so this relies on the press having
                // reached the input by then.
                const hf::PointerReceiver* owner = input.pressOwner();
                hf::GameObject* took = owner ? owner->PressedObject() : nullptr;
                if (!Related(took, wanted)) {
                    error = where + "the touch on '" + a.name + "' " +
                            (took ? "was taken by '" + took->name() + "'" : "reached nothing that takes a touch");
                    return false;
                }
                // Set only once the right object has taken the touch; `busy_` stays true, so the
                // next frame goes on to move the finger.
                phase_ = 1;
                return true;
            }
            finger_.Step(engine.time().time);
            busy_ = finger_.busy();
            return true;
        }
    }
    return true;
}

// Carries on the action under way, then starts new ones until one needs a later frame, the list
// ends or an action fails. With 100 expects in a row, the first frame runs 64 and the next one the
// other 36.
bool ScriptPlayer::BeforeFrame(hf::Engine& engine, std::string& error) {
    // Several instant actions may run in one frame; anything that spans time waits for later frames.
    for (int guard = 0; guard < 64; ++guard) {
        if (busy_) {
            if (!Continue(engine, error)) return false;
            if (busy_) return true;
        }
        if (next_ >= script_.actions.size()) return true;
        const ScriptAction& a = script_.actions[next_++];
        if (!Begin(engine, a, error)) return false;
        // A touch is left alone until the next frame. The waits go round the loop instead, so
        // `wait 0`, or a waitfor whose object is already there, finishes in this same frame.
        if (busy_ && a.kind != ScriptAction::Kind::Wait && a.kind != ScriptAction::Kind::WaitFor) return true;
    }
    return true;
}

}  // namespace app
