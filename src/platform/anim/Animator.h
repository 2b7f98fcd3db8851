#pragma once
// Plays the state machine of a shared AnimatorController: holds the parameter values and the
// current state, advances the state's clip in Update by scaled delta time, and delivers the clip's
// animation events to every AnimationEventReceiver component on the same game object (enabled or
// not, in component order).
//
// Each Update: first at most one transition fires (any-state transitions, then the current state's,
// each list in order; triggers tested by the transition are consumed), then the current state's clip
// advances by deltaTime x speed x the state's speed x its speed parameter (negative totals count as 0).
// An event fires exactly once each time playback passes its moment, also when one frame jumps
// over it or a loop wraps (then once per wrapped pass); events at time 0 fire on entering the state.
// A non-looping clip holds at its end. Transitions are instant.
//
// Parameters keep their values while the animator is disabled. When it is enabled again (not the
// first time) the state and all parameters return to their defaults unless keepStateOnDisable.
// Reading or writing a parameter the controller lacks, or with the wrong type, is logged once per
// name and otherwise ignored (reads give false / 0).
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace hf {

template <class K>
concept AnimatorParamKey = std::convertible_to<K, std::string_view> || std::same_as<K, AnimatorParam>;

class Animator : public Component {
public:
    /// Multiplier of the whole animator's playback (>= 0).
    float speed = 1;
    bool keepStateOnDisable = false;

    /// Installs a controller (may be null), sets every parameter to its default and enters the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Parameters, by name or by an AnimatorParam kept by the caller (no name comparison).
    template <AnimatorParamKey K>
    void SetBool(const K& key, bool value) {
        if (Value* v = At(Index(key, AnimatorParameterType::Bool))) v->b = value;
    }
    template <AnimatorParamKey K>
    bool GetBool(const K& key) const {
        const Value* v = At(Index(key, AnimatorParameterType::Bool));
        return v && v->b;
    }
    template <AnimatorParamKey K>
    void SetFloat(const K& key, float value) {
        if (Value* v = At(Index(key, AnimatorParameterType::Float))) v->f = value;
    }
    template <AnimatorParamKey K>
    float GetFloat(const K& key) const {
        const Value* v = At(Index(key, AnimatorParameterType::Float));
        return v ? v->f : 0.0f;
    }
    template <AnimatorParamKey K>
    void SetInteger(const K& key, int value) {
        if (Value* v = At(Index(key, AnimatorParameterType::Int))) v->i = value;
    }
    template <AnimatorParamKey K>
    int GetInteger(const K& key) const {
        const Value* v = At(Index(key, AnimatorParameterType::Int));
        return v ? v->i : 0;
    }
    /// Sets a trigger; it stays set until a transition that tests it fires, or ResetTrigger.
    template <AnimatorParamKey K>
    void SetTrigger(const K& key) {
        if (Value* v = At(Index(key, AnimatorParameterType::Trigger))) v->b = true;
    }
    template <AnimatorParamKey K>
    void ResetTrigger(const K& key) {
        if (Value* v = At(Index(key, AnimatorParameterType::Trigger))) v->b = false;
    }
    /// Whether a trigger is set (pending).
    template <AnimatorParamKey K>
    bool IsTriggerSet(const K& key) const {
        const Value* v = At(Index(key, AnimatorParameterType::Trigger));
        return v && v->b;
    }
    bool HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }
    bool HasParameter(AnimatorParam param) const { return controller_ && controller_->FindParameter(param) >= 0; }

    /// Jumps to a state at a normalized time of its clip (0 = start). An unknown state is logged, ignored.
    void Play(std::string_view state, float normalizedTime = 0);

    /// Empty when there is no controller or it has no states.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const { return controller_ && currentStateName() == name; }
    /// Clip time over clip length; keeps growing past 1 while a looping clip repeats, holds at 1 otherwise.
    float normalizedTime() const;
    /// The playback rate of the current state this frame (speed x state speed x speed parameter).
    float currentPlaybackSpeed() const;
    /// Transitions are instant, so this is always false.
    bool IsInTransition() const { return false; }

    void OnEnable() override;
    void Update() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    /// Index of the parameter of that name and type, or -1 (logged once per name).
    int Index(std::string_view name, AnimatorParameterType type) const;
    int Index(AnimatorParam param, AnimatorParameterType type) const;
    int Typed(int index, AnimatorParameterType type) const;
    void ReportMissing(std::string_view name, AnimatorParameterType type) const;
    Value* At(int i) { return i >= 0 ? &values_[size_t(i)] : nullptr; }
    const Value* At(int i) const { return i >= 0 ? &values_[size_t(i)] : nullptr; }
    void ResetToDefaults();
    double NormalizedTime() const;
    void Enter(int state, double clipTime);
    bool Holds(const AnimatorController::Transition& t) const;
    void Take(const AnimatorController::Transition& t);
    void EvaluateTransitions();
    void Advance(float dt);
    void Deliver(const std::string& function);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    mutable std::vector<std::string> reported_;  // names already logged as missing
    int state_ = -1;
    double clipTime_ = 0;        // seconds into the state, not wrapped for loops
    bool entering_ = false;      // the next advance includes its start moment (events at the entry time)
    uint64_t generation_ = 0;    // changes on every state entry, so an event that switches state ends the walk
    bool enabledBefore_ = false;
};

}  // namespace hf
