#pragma once
// The definition of an animator's state machine: parameters, states with their clips and animation
// events, and transitions. Built once per template and shared by every instance
// (std::shared_ptr<const AnimatorController>); an Animator holds only its run-time state.
//
// Construction validates the definition: a bad reference (unknown state or parameter, a condition
// whose mode does not suit its parameter's type, a transition with neither condition nor exit time)
// is logged with the controller's name and the offending item is dropped; a clip length <= 0 is
// logged and raised to kMinClipLength; an event outside its clip is logged and clamped into it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

/// A parameter name interned once for the whole run. Code that sets a parameter every step keeps
/// one (`const AnimatorParam kIsWalking{"IsWalking"};`) and every controller finds it by index
/// instead of comparing names. Equal names give equal ids.
class AnimatorParam {
public:
    explicit AnimatorParam(std::string_view name);
    uint32_t id() const { return id_; }
    const std::string& name() const;
    friend bool operator==(AnimatorParam a, AnimatorParam b) { return a.id_ == b.id_; }

private:
    uint32_t id_;
};

struct AnimatorParameterDef {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  ///< Bool: non-zero is true; Int: truncated; Trigger: ignored (starts unset)
};

/// A named function called at a fixed moment of a clip.
struct AnimationEventDef {
    float time = 0;  ///< seconds from the clip's start, within [0, length]
    std::string function{};
};

struct AnimationClipDef {
    std::string name{};
    float length = 1;  ///< seconds at speed 1
    bool loop = false;
    std::vector<AnimationEventDef> events{};
};

struct AnimatorStateDef {
    std::string name{};
    AnimationClipDef clip{};
    float speed = 1;  ///< multiplier of the clip's playback
    /// When set, names a float parameter that multiplies `speed` (the game drives "Speed").
    std::string speedParameter{};
};

enum class AnimatorConditionMode : uint8_t {
    If,        ///< bool is true, or trigger is set
    IfNot,     ///< bool is false
    Greater,   ///< float or int > threshold
    Less,      ///< float or int < threshold
    Equals,    ///< int == threshold
    NotEqual,  ///< int != threshold
};

struct AnimatorConditionDef {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransitionDef {
    std::string from{};  ///< ignored for any-state transitions
    std::string to{};
    std::vector<AnimatorConditionDef> conditions{};  ///< all must hold
    /// Normalized time of the source state from which the transition may fire (1 = the clip's end);
    /// negative: no exit time, the conditions alone decide.
    float exitTime = -1;
    /// Any-state transitions only: whether it may re-enter the state that is already playing.
    bool canTransitionToSelf = false;
};

struct AnimatorControllerDef {
    std::string name{};
    std::vector<AnimatorParameterDef> parameters{};
    std::vector<AnimatorStateDef> states{};
    std::vector<AnimatorTransitionDef> transitions{};
    /// Checked before the current state's own transitions, in order.
    std::vector<AnimatorTransitionDef> anyStateTransitions{};
    std::string defaultState{};  ///< empty: the first state
};

class AnimatorController {
public:
    static constexpr float kMinClipLength = 1.0f / 60.0f;

    struct Condition {
        int parameter;  // index into parameters()
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int to;  // state index
        std::vector<Condition> conditions;
        float exitTime;  // < 0: none
        bool canTransitionToSelf;
    };
    struct State {
        AnimatorStateDef def;  // events sorted by time
        int speedParameter = -1;
        std::vector<Transition> transitions;
    };

    explicit AnimatorController(AnimatorControllerDef def);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameterDef>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
    /// -1 when the controller has no states.
    int defaultState() const { return defaultState_; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    /// Index into parameters(), or -1; constant time.
    int FindParameter(AnimatorParam param) const {
        return param.id() < byParam_.size() ? byParam_[param.id()] : -1;
    }

private:
    bool Resolve(const AnimatorTransitionDef& def, std::string_view where, Transition& out) const;

    std::string name_;
    std::vector<AnimatorParameterDef> parameters_;
    std::vector<int> byParam_;  // parameter index by AnimatorParam id; -1 where this controller lacks it
    std::vector<State> states_;
    std::vector<Transition> anyState_;
    int defaultState_ = -1;
};

}  // namespace hf
