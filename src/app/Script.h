#pragma once
// Scripts of timed player actions, played against the running game through the pointer exactly as
// a finger would. One action per line; '#' starts a comment; blank lines are ignored.
//
//   wait SECONDS              game seconds before the next action
//   waitfor NAME [SECONDS]    until an active object named NAME exists (default timeout 10 s)
//   tap NAME                  press and release on the object
//   press NAME [SECONDS]      press, hold (default 0.1 s), release
//   drag FROM TO [SECONDS]    press on FROM, move to TO over SECONDS (default 0.3 s), release on TO
//   expect NAME               an active object named NAME exists now, else the run fails
//   expectnot NAME            no active object named NAME exists now, else the run fails
//
// An object is reached at the centre of its rectangle when it is a UI element, else where the
// camera shows its position.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/input/Finger.h"

namespace hf {
class Engine;
class GameObject;
}  // namespace hf

namespace app {

struct ScriptAction {
    enum class Kind { Wait, WaitFor, Tap, Press, Drag, Expect, ExpectNot };
    Kind kind = Kind::Wait;
    std::string name, target;  ///< the object; for a drag, `target` is where it ends
    float seconds = 0;
    int line = 0;
};

struct Script {
    std::string file;
    std::vector<ScriptAction> actions;
};

/// Parses a script. On failure returns nullopt with `error` = "FILE:LINE: what is wrong".
std::optional<Script> ParseScript(const std::string& text, const std::string& file, std::string& error);
std::optional<Script> LoadScript(const std::filesystem::path& file, std::string& error);

/// Checks every name against `known`; the first unknown one gives "FILE:LINE: no object named ...".
bool CheckScriptNames(const Script& script, const std::set<std::string>& known, std::string& error);

/// Names of every object the scenes of `buildList` create, found by building each scene once in a
/// scratch engine (so it must run while no other engine exists), and of the battle's templates.
std::set<std::string> CollectSceneObjectNames(const std::vector<hf::SceneDef>& buildList);

/// Where a finger reaches an object: its UI rectangle's centre, or its position through the camera.
std::optional<hf::Vec2> ScreenPointOf(hf::Engine& engine, hf::GameObject& object);

/// Plays a script frame by frame. Call BeforeFrame before every engine tick.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script) : script_(std::move(script)) {}

    /// Runs the actions that are due. Sets `error` and returns false when an action cannot be done.
    bool BeforeFrame(hf::Engine& engine, std::string& error);
    bool finished() const { return next_ >= script_.actions.size() && !busy_; }

private:
    hf::GameObject* Find(hf::Engine& engine, const std::string& name) const;
    bool Begin(hf::Engine& engine, const ScriptAction& a, std::string& error);
    bool Continue(hf::Engine& engine, std::string& error);

    Script script_;
    size_t next_ = 0;
    bool busy_ = false;      // the current action spans frames
    double startedAt_ = 0;   // game time the current action began
    hf::Vec2 from_{}, to_{};
    hf::Finger finger_;  // paced in game seconds, as the script's times are
    int phase_ = 0;
};

}  // namespace app
