/*
 * Plays one state of an AnimatorController at a time and sends the clip's events to components on
 * the same object. Each Update first takes at most one transition whose conditions hold, then
 * advances the clip time and delivers the events passed on the way. Parameter values sit in
 * values_ under the controller's own parameter indices, so SetController rebuilds them. Play,
 * transitions and resets to a default state go through Enter, whose generation count tells a
 * running event delivery that the state was switched.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace hf {

namespace {

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Gives currentStateName something to return by reference when no state is active.
const std::string kNoState;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Names missing from the old controller may be reported again for the new one.
    reported_.clear();
    ResetToDefaults();
}

void Animator::ResetToDefaults() {
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (auto& p : controller_->parameters()) {
        // Each value is kept in all three forms, and the parameter's type decides which one is
        // read. A default of 2.7 gives 2 as an int; a trigger starts unset whatever its default.
        Value v;
        v.f = p.defaultValue;
        v.i = int(p.defaultValue);
        v.b = p.type == AnimatorParameterType::Bool && p.defaultValue != 0;
        values_.push_back(v);
    }
    // Without a default state state_ stays -1, and Update does nothing until Play enters a state.
    if (controller_->defaultState() >= 0) Enter(controller_->defaultState(), 0);
}

// A parameter of another type counts as not found. The index is tested first because it is -1 when
// there is no controller to look into.
int Animator::Typed(int index, AnimatorParameterType type) const {
    return index >= 0 && controller_->parameters()[size_t(index)].type == type ? index : -1;
}

int Animator::Index(std::string_view name, AnimatorParameterType type) const {
    int i = Typed(controller_ ? controller_->FindParameter(name) : -1, type);
    if (i < 0) ReportMissing(name, type);
    return i;
}

int Animator::Index(AnimatorParam param, AnimatorParameterType type) const {
    int i = Typed(controller_ ? controller_->FindParameter(param) : -1, type);
    if (i < 0) ReportMissing(param.name(), type);
    return i;
}

void Animator::ReportMissing(std::string_view name, AnimatorParameterType type) const {
    // One line per name until the controller changes, so a call repeated every frame does not
    // flood the log.
    if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
    reported_.emplace_back(name);
    Log::Info("Animator on " + gameObject().name() + ": no " + TypeName(type) + " parameter \"" + std::string(name) +
              "\"" + (controller_ ? " in controller " + controller_->name() : " (no controller)") + "; ignored");
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int s = controller_ ? controller_->FindState(state) : -1;
    if (s < 0) {
        Log::Info("Animator on " + gameObject().name() + ": Play of unknown state \"" + std::string(state) +
                  "\"; ignored");
        return;
    }
    // A normalized time of 0.5 in a 2-second clip starts at 1 second; negative values start at 0.
    Enter(s, double(std::max(0.0f, normalizedTime)) * controller_->states()[size_t(s)].def.clip.length);
}

const std::string& Animator::currentStateName() const {
    return state_ >= 0 ? controller_->states()[size_t(state_)].def.name : kNoState;
}

float Animator::normalizedTime() const { return float(NormalizedTime()); }

double Animator::NormalizedTime() const {
    // Not wrapped for loops: 2.5 means halfway through the third pass.
    if (state_ < 0) return 0;
    return clipTime_ / controller_->states()[size_t(state_)].def.clip.length;
}

float Animator::currentPlaybackSpeed() const {
    if (state_ < 0) return 0;
    auto& st = controller_->states()[size_t(state_)];
    float rate = speed * st.def.speed;
    if (st.speedParameter >= 0) rate *= values_[size_t(st.speedParameter)].f;
    // A negative rate counts as 0, so clip time never runs backwards and Advance can rely on its
    // end not lying before its start.
    return std::max(0.0f, rate);
}

void Animator::OnEnable() {
    // The first enabling keeps what the builder (or a creation hook) set before it.
    if (enabledBefore_ && !keepStateOnDisable) ResetToDefaults();
    enabledBefore_ = true;
}

void Animator::Update() {
    if (state_ < 0) return;
    // Transitions come first, so a state entered now already advances by this frame's time.
    EvaluateTransitions();
    Advance(time().deltaTime);
}

void Animator::Enter(int state, double clipTime) {
    const auto& clip = controller_->states()[size_t(state)].def.clip;
    state_ = state;
    // A clip that does not loop cannot start past its end; a looping one may start in a later
    // pass.
    clipTime_ = clip.loop ? clipTime : std::min(clipTime, double(clip.length));
    // Lets the next Advance include an event lying exactly at the starting time.
    entering_ = true;
    // Counts re-entering the same state as well, which comparing state_ alone would miss.
    ++generation_;
}

// True when the exit time, if not negative, has been reached and every condition holds. With
// neither an exit time nor conditions the transition holds at once.
bool Animator::Holds(const AnimatorController::Transition& t) const {
    // In double: rounding to float could reach an exit time of 1 before the clip's last event.
    if (t.exitTime >= 0 && NormalizedTime() < double(t.exitTime)) return false;
    for (auto& c : t.conditions) {
        const Value& v = values_[size_t(c.parameter)];
        bool isInt = controller_->parameters()[size_t(c.parameter)].type == AnimatorParameterType::Int;
        float x = isInt ? float(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = x > c.threshold; break;
            case AnimatorConditionMode::Less: ok = x < c.threshold; break;
            // Compared as integers, with the threshold's fraction cut off: 2.9 matches 2.
            case AnimatorConditionMode::Equals: ok = v.i == int(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = v.i != int(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Taking a transition uses up the triggers it names, so one trigger does not fire again next
// frame. Bools keep their value, and so do triggers named only by other transitions.
void Animator::Take(const AnimatorController::Transition& t) {
    for (auto& c : t.conditions)
        if (controller_->parameters()[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[size_t(c.parameter)].b = false;
    Enter(t.to, 0);
}

void Animator::EvaluateTransitions() {
    // Transitions from any state go before the state's own, and within each list the first that
    // holds wins. Skipping the current state stops a condition that stays true from restarting it
    // every frame.
    for (auto& t : controller_->anyStateTransitions()) {
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (Holds(t)) return Take(t);
    }
    for (auto& t : controller_->states()[size_t(state_)].transitions)
        if (Holds(t)) return Take(t);
}

void Animator::Advance(float dt) {
    const auto& clip = controller_->states()[size_t(state_)].def.clip;
    const double length = clip.length;
    const double from = clipTime_;
    double to = from + double(std::max(0.0f, dt)) * currentPlaybackSpeed();
    if (!clip.loop) to = std::min(to, length);
    const bool inclusive = entering_;
    // Stored before any event is delivered: a receiver that calls Play sets its own clip time and
    // entering_, which a later write here would destroy.
    clipTime_ = to;
    entering_ = false;
    if (clip.events.empty()) return;

    // Hold the controller: a receiver may replace it, and the events below belong to this one.
    auto keep = controller_;
    const uint64_t generation = generation_;
    // The start is left out and the end included, so an event exactly on a frame boundary plays
    // once, not in both frames. The start counts only just after entering.
    auto passed = [&](double t) { return (t > from || (inclusive && t >= from)) && t <= to; };
    const double firstPass = clip.loop ? std::floor(from / length) : 0;
    const double lastPass = clip.loop ? std::floor(to / length) : 0;
    // Clip time keeps growing across loops, so each pass shifts the events by its length. In a
    // 1-second loop going from 0.9 to 1.3, an event at 0.2 is missed in pass 0 but found at 1.2 in
    // pass 1. A long frame replays the events of every pass it covers.
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (auto& e : clip.events) {
            if (!passed(pass * length + e.time)) continue;
            Deliver(e.function);
            if (generation_ != generation) return;  // a receiver switched state: the rest is not played
        }
    }
}

void Animator::Deliver(const std::string& function) {
    // By index: a receiver may add components while we walk; receivers among them hear this event too.
    const auto& components = gameObject().components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* r = ComponentCast<AnimationEventReceiver>(components[i].get())) r->OnAnimationEvent(function);
}

}  // namespace hf
