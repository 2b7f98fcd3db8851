/*
 * Turns an AnimatorControllerDef into tables linked by index, and gives parameter names ids that
 * hold for the whole process. The constructor depends on its order: parameters come first, then
 * states, whose speed parameters are looked up among them, then transitions, which Resolve checks
 * against both, and last the default state. Entries that fail a check are logged and then skipped
 * or adjusted, so the remaining indices point into the finished vectors. The name table is shared
 * by all controllers and guarded by a mutex.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "platform/core/Log.h"

namespace hf {

namespace {

// Equals and NotEqual are refused for a Float, and IfNot for a Trigger, so a transition cannot
// wait for a trigger to be unset.
bool ModeSuits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (type) {
        case T::Trigger: return mode == M::If;
        case T::Bool: return mode == M::If || mode == M::IfNot;
        case T::Float: return mode == M::Greater || mode == M::Less;
        case T::Int: return mode != M::If && mode != M::IfNot;
    }
    return false;
}

// An id is a position in names. Nothing removes entries, so an id stays valid once given out.
struct ParamNames {
    std::mutex mutex;
    std::deque<std::string> names;  // a deque: the views in byName stay valid as it grows
    std::unordered_map<std::string_view, uint32_t> byName;
};

ParamNames& Names() {
    // Built on the first call, so AnimatorParam constants in other source files can be constructed
    // during static initialisation, whatever the order.
    static ParamNames names;
    return names;
}

}  // namespace

AnimatorParam::AnimatorParam(std::string_view name) {
    ParamNames& n = Names();
    std::lock_guard lock(n.mutex);
    if (auto it = n.byName.find(name); it != n.byName.end()) {
        id_ = it->second;
        return;
    }
    // Taken before the append, so it equals the index the new name will get: 0 for the first name,
    // 1 for the second.
    id_ = uint32_t(n.names.size());
    // The key must view the stored string, not the argument, whose characters may be gone after
    // the call.
    n.byName.emplace(n.names.emplace_back(name), id_);
}

const std::string& AnimatorParam::name() const {
    ParamNames& n = Names();
    std::lock_guard lock(n.mutex);
    // The reference outlives the lock; appending to a deque does not move its existing elements.
    return n.names[id_];
}

AnimatorController::AnimatorController(AnimatorControllerDef def) : name_(std::move(def.name)) {
    auto complain = [&](const std::string& what) { Log::Info("AnimatorController " + name_ + ": " + what); };

    for (auto& p : def.parameters) {
        // The first definition of a name wins. This overload scans parameters_ itself, so it works
        // while byParam_ is still empty.
        if (FindParameter(p.name) >= 0) {
            complain("duplicate parameter \"" + p.name + "\" ignored");
            continue;
        }
        parameters_.push_back(std::move(p));
    }
    for (size_t i = 0; i < parameters_.size(); ++i) {
        const uint32_t id = AnimatorParam(parameters_[i].name).id();
        // Grows only as far as the highest id used here: ids 2 and 5 give six slots, with -1 in 0,
        // 1, 3 and 4.
        if (id >= byParam_.size()) byParam_.resize(id + 1, -1);
        byParam_[id] = int(i);
    }

    for (auto& s : def.states) {
        if (FindState(s.name) >= 0) {
            complain("duplicate state \"" + s.name + "\" ignored");
            continue;
        }
        State state;
        state.def = std::move(s);
        auto& clip = state.def.clip;
        // The negated comparison is also true for a NaN length, which `<= 0` would let through.
        if (!(clip.length > 0)) {
            complain("state \"" + state.def.name + "\" has clip length " + std::to_string(clip.length) +
                     "; using " + std::to_string(kMinClipLength));
            clip.length = kMinClipLength;
        }
        for (auto& e : clip.events) {
            // Runs after the length is corrected, since std::clamp needs an upper bound not below
            // 0. With length 1, an event at 1.5 moves to 1.
            if (e.time < 0 || e.time > clip.length) {
                complain("event \"" + e.function + "\" at " + std::to_string(e.time) + " s lies outside clip \"" +
                         clip.name + "\"; clamped");
                e.time = std::clamp(e.time, 0.0f, clip.length);
            }
        }
        // Stable, so events at the same moment, including those clamped to the same end, keep
        // their order of definition.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
        if (!state.def.speedParameter.empty()) {
            state.speedParameter = FindParameter(state.def.speedParameter);
            if (state.speedParameter < 0 ||
                parameters_[size_t(state.speedParameter)].type != AnimatorParameterType::Float) {
                complain("state \"" + state.def.name + "\" names speed parameter \"" + state.def.speedParameter +
                         "\", which is not a float parameter; speed stays unscaled");
                // The same value as for a state that names no speed parameter.
                state.speedParameter = -1;
            }
        }
        states_.push_back(std::move(state));
    }

    for (auto& t : def.transitions) {
        int from = FindState(t.from);
        if (from < 0) {
            complain("transition from unknown state \"" + t.from + "\" dropped");
            continue;
        }
        Transition resolved;
        if (Resolve(t, t.from, resolved)) states_[size_t(from)].transitions.push_back(std::move(resolved));
    }
    for (auto& t : def.anyStateTransitions) {
        Transition resolved;
        if (Resolve(t, "any state", resolved)) anyState_.push_back(std::move(resolved));
    }

    // Without states, defaultState_ keeps its -1 and the fallback to states_[0] is never reached.
    if (!states_.empty()) {
        defaultState_ = def.defaultState.empty() ? 0 : FindState(def.defaultState);
        if (defaultState_ < 0) {
            complain("unknown default state \"" + def.defaultState + "\"; using \"" + states_[0].def.name + "\"");
            defaultState_ = 0;
        }
    }
}

// Replaces the names in a transition by indices and stops at the first problem. On false, `out`
// may be partly filled, so callers pass a fresh Transition and discard it.
bool AnimatorController::Resolve(const AnimatorTransitionDef& def, std::string_view where, Transition& out) const {
    auto complain = [&](const std::string& what) {
        Log::Info("AnimatorController " + name_ + ": transition " + std::string(where) + " -> " + def.to + " " +
                  what + "; dropped");
    };
    out.to = FindState(def.to);
    if (out.to < 0) {
        complain("goes to an unknown state");
        return false;
    }
    // An exit time of 0 counts as one, so a transition without conditions passes with 0 but not
    // with -1.
    if (def.conditions.empty() && def.exitTime < 0) {
        complain("has neither condition nor exit time");
        return false;
    }
    for (auto& c : def.conditions) {
        int p = FindParameter(c.parameter);
        if (p < 0) {
            complain("tests unknown parameter \"" + c.parameter + "\"");
            return false;
        }
        if (!ModeSuits(c.mode, parameters_[size_t(p)].type)) {
            complain("tests parameter \"" + c.parameter + "\" with a mode that does not suit its type");
            return false;
        }
        out.conditions.push_back({p, c.mode, c.threshold});
    }
    out.exitTime = def.exitTime;
    out.canTransitionToSelf = def.canTransitionToSelf;
    return true;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].def.name == name) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return int(i);
    return -1;
}

}  // namespace hf
