// Playback of one tween: its clock (delay, loops, completion), its callbacks, and the values it
// reads and writes. Sequences step their parts through the same calls.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/tween/Effects.h"
#include "platform/tween/TweenEngineImpl.h"

namespace hf {
namespace {

// Number of floats a value of this type fills in the four-float buffers; Float and Int take one.
int Dims(detail::ValueType type) {
    switch (type) {
        case detail::ValueType::Vec2:
            return 2;
        case detail::ValueType::Vec3:
            return 3;
        case detail::ValueType::Color:
        case detail::ValueType::Quat:
            return 4;
        default:
            return 1;
    }
}

template <class T>
void ReadAs(const void* pointer, float* out) {
    detail::ValueTraits<T>::Pack(*static_cast<const T*>(pointer), out);
}

template <class T>
void WriteAs(void* pointer, const float* in) {
    *static_cast<T*>(pointer) = detail::ValueTraits<T>::Unpack(in);
}

// The pointer is untyped, so `type` must be the one the tween was made with; any other would read
// the memory as the wrong type.
void Read(const void* pointer, detail::ValueType type, float* out) {
    switch (type) {
        case detail::ValueType::Float:
            return ReadAs<float>(pointer, out);
        case detail::ValueType::Int:
            return ReadAs<int>(pointer, out);
        case detail::ValueType::Vec2:
            return ReadAs<Vec2>(pointer, out);
        case detail::ValueType::Vec3:
            return ReadAs<Vec3>(pointer, out);
        case detail::ValueType::Color:
            return ReadAs<Color>(pointer, out);
        case detail::ValueType::Quat:
            return ReadAs<Quat>(pointer, out);
    }
}

void Write(void* pointer, detail::ValueType type, const float* in) {
    switch (type) {
        case detail::ValueType::Float:
            return WriteAs<float>(pointer, in);
        case detail::ValueType::Int:
            return WriteAs<int>(pointer, in);
        case detail::ValueType::Vec2:
            return WriteAs<Vec2>(pointer, in);
        case detail::ValueType::Vec3:
            return WriteAs<Vec3>(pointer, in);
        case detail::ValueType::Color:
            return WriteAs<Color>(pointer, in);
        case detail::ValueType::Quat:
            return WriteAs<Quat>(pointer, in);
    }
}

/// Where a tween lands `dt` seconds on from `time` into pass `pass`, once that crosses the end of
/// the pass (`d` > 0 seconds long): in a later pass, or at the end of the last of `loops` (< 0:
/// forever), which is `done`.
struct LoopPoint {
    int pass;
    float time;
    bool done;
};
// For example, with d = 0.5, time 0.4 and dt 0.85, t is 1.25 and k is 2. From pass 0 with three
// loops that lands at 0.25 in pass 2; with two loops it returns pass 1 at 0.5, done.
LoopPoint WrapLoops(int pass, float time, float dt, float d, int loops) {
    const double t = static_cast<double>(time) + dt;
    double k = std::floor(t / d);
    if (loops > 0 && pass + k >= loops) return {loops - 1, d, true};
    // Caps an enormous step so that the conversion to int stays in range.
    k = std::min(k, 1e9);
    // Rounding the remainder to float may leave it just outside the pass, hence the clamp.
    return {pass + static_cast<int>(k), std::clamp(static_cast<float>(t - k * d), 0.0f, d), false};
}

}  // namespace

// Returns true when there is nothing to call. After a call, the generation taken beforehand tells
// whether this same tween is still alive.
bool TweenEngine::Impl::Fire(uint32_t index, std::function<void()> TweenCold::*slot, uint8_t bit) {
    TweenHot& n = Hot(index);
    TweenCold& nc = Cold(index);
    if (!(n.callbacks & bit)) return true;
    uint32_t generation = n.generation;
    // Moved out while it runs, so the callback may replace or clear itself or kill its tween.
    std::function<void()> fn = std::move(nc.*slot);
    nc.*slot = nullptr;
    fn();
    if (!Alive(index, generation)) return false;
    // Put back only if the callback left the slot empty and its bit set: a replacement set
    // meanwhile wins, and one that was cleared stays cleared.
    if ((n.callbacks & bit) && !(nc.*slot)) nc.*slot = std::move(fn);
    return true;
}

// A custom curve takes precedence over the named ease and receives p unclamped; Linear clamps it
// to 0..1.
float TweenEngine::Impl::EaseOf(const TweenHot& n, uint32_t index, float p) const {
    if (n.useCurve) return Cold(index).curve.Evaluate(p);
    if (n.ease == Ease::Linear) return p < 0 ? 0 : (p > 1 ? 1 : p);
    if (!n.easeParams) return Evaluate(n.ease, p);
    const TweenCold& c = Cold(index);
    return Evaluate(n.ease, p, c.easeA, c.easeB);
}

bool TweenEngine::Impl::Prepare(uint32_t index) {
    TweenHot& n = Hot(index);
    TweenCold& nc = Cold(index);
    uint32_t generation = n.generation;
    if (n.kind == NodeKind::Sequence) Layout(index);
    // WrapLoops divides by the duration, and a zero-length pass would never use up any time, so
    // such a tween is cut to one loop.
    if (nc.loops < 0 && n.duration <= 0) {
        Log::Info("Tween: a tween of zero duration cannot loop forever; it plays once");
        SetLoops(index, 1);
    }
    if (n.kind == NodeKind::Sequence) {
        // From tweens show their start value as soon as their sequence starts.
        for (size_t i = 0; i < nc.items.size(); ++i) {
            uint32_t child = nc.items[i].child;
            if (child == kNoNode) continue;
            TweenHot& c = Hot(child);
            TweenCold& cc = Cold(child);
            // Goes into nested sequences whatever they hold, so From tweens at any depth show
            // their start. Showing one may run a setter that kills the outer sequence, hence the
            // second check.
            if (c.kind == NodeKind::Sequence || (cc.from && !c.captured)) {
                if (!Prepare(child) || !Alive(index, generation)) return false;
            }
        }
    } else if (nc.from && !n.captured) {
        // AdvanceTop prepares before it counts the delay, so a From tween already shows its start
        // value while it waits.
        return RenderValue(index, 0, 0, true);
    }
    return Alive(index, generation);
}

// One update of a top-level tween: prepare once, use up the delay, then turn the remaining time
// into a target pass and time for MoveTo. False means the node died.
bool TweenEngine::Impl::AdvanceTop(uint32_t index, float dt) {
    TweenHot& n = Hot(index);
    TweenCold& nc = Cold(index);
    if (!n.updated) {
        n.updated = true;
        if (!Prepare(index)) return false;
    }
    if (n.delayed && nc.delayElapsed < nc.delay) {
        nc.delayElapsed += dt;
        if (nc.delayElapsed < nc.delay) return true;
        // Time beyond the delay is played in the same update: delay 1, elapsed 0.9 and dt 0.25
        // leave 0.15 to play.
        dt = nc.delayElapsed - nc.delay;
        nc.delayElapsed = nc.delay;
    }
    const float d = n.duration;
    int targetPass;
    float targetTime;
    bool done = false;
    if (d <= 0) {
        // Without length there is nothing to step through, so it goes straight to the end of the
        // last pass. MoveTo still walks the passes between, so step callbacks fire for each.
        targetPass = std::max(nc.loops, 1) - 1;
        targetTime = 0;
        done = true;
    } else if (n.passTime + dt < d) {  // the usual frame: no loop boundary crossed
        targetPass = n.pass;
        targetTime = n.passTime + dt;
    } else {
        const LoopPoint at = WrapLoops(n.pass, n.passTime, dt, d, nc.loops);
        targetPass = at.pass;
        targetTime = at.time;
        done = at.done;
    }
    return MoveTo(index, targetPass, targetTime, done);
}

bool TweenEngine::Impl::AdvanceRunningFloat(TweenHot& n, uint32_t index, float dt) {
    if (n.kind != NodeKind::Value || !n.pointer || n.valueType != detail::ValueType::Float || !n.updated ||
        !n.captured || !n.begun || (n.callbacks & kOnUpdate) || !std::isfinite(dt))
        return false;
    // While the delay is still running the full path has to count it down.
    if (n.delayed) {
        const TweenCold& c = Cold(index);
        if (c.delayElapsed < c.delay) return false;
    }
    const float d = n.duration;
    if (!(d > 0)) return false;
    int pass = n.pass;
    float time = n.passTime + dt;
    if (!(time < d)) {
        // Past a loop boundary; with no step callback the values written at the boundaries are
        // overwritten unseen, so only the landing point counts.
        if (n.callbacks & kOnStepComplete) return false;
        // An endless tween leaves its cold half unread: the loop count is the only thing it holds here.
        const LoopPoint at = WrapLoops(n.pass, n.passTime, dt, d, n.endless ? -1 : Cold(index).loops);
        // Nothing has been written yet, so AdvanceTop can redo the step from the same clock and
        // fire the completion callbacks.
        if (at.done) return false;  // the end: the full path's
        pass = at.pass;
        time = at.time;
    }
    float p = time / d;
    if (n.loopType == LoopType::Yoyo && (pass % 2 == 1)) p = 1 - p;
    const float e = EaseOf(n, index, p);
    // Incremental adds one whole change per finished pass: start 10, change 5, eased 0.5 in pass 2
    // gives 10 + 5 * 2.5 = 22.5.
    const float k = n.loopType == LoopType::Incremental ? e + static_cast<float>(pass) : e;
    float v = n.start[0] + n.change[0] * k;
    if (n.snapping) v = std::round(v);
    *static_cast<float*>(n.pointer) = v;
    n.pass = pass;
    n.passTime = time;
    return true;
}

// Puts a tween at an absolute time that includes its delay. With delay 1, duration 2 and three
// loops, 4.5 leaves 3.5 after the delay, which is pass 1 at 1.5.
bool TweenEngine::Impl::Goto(uint32_t index, float localTime) {
    TweenHot& n = Hot(index);
    TweenCold& nc = Cold(index);
    // Still waiting and never begun, so only the delay clock moves and no value is written. A
    // tween that has begun falls through instead and is moved back to time 0.
    if (localTime < nc.delay && !n.begun && n.pass == 0 && n.passTime == 0) {
        nc.delayElapsed = std::max(localTime, 0.0f);
        return true;
    }
    nc.delayElapsed = std::min(std::max(localTime, 0.0f), nc.delay);
    const float d = n.duration;
    const int loops = std::max(nc.loops, 1);
    // Compared with the same sum the sequence used for this part's slot, so reaching the end of
    // the slot always completes the part.
    if (localTime >= FullLength(index) || d <= 0) return MoveTo(index, loops - 1, d > 0 ? d : 0, true);
    float t = std::max(localTime - nc.delay, 0.0f);
    float k = std::min(std::floor(t / d), static_cast<float>(loops - 1));
    return MoveTo(index, static_cast<int>(k), std::clamp(t - k * d, 0.0f, d), false);
}

// Moves the clock to the target in either direction, rendering and firing callbacks on the way. It
// stops with false as soon as a callback or setter has killed the node, since its state must not
// be changed after that.
bool TweenEngine::Impl::MoveTo(uint32_t index, int targetPass, float targetTime, bool done) {
    TweenHot& n = Hot(index);
    const float d = n.duration;
    bool forward = targetPass > n.pass || (targetPass == n.pass && targetTime >= n.passTime);
    if (forward) {
        if (!n.begun) {
            // Set before OnStart runs, so a move made from inside that callback does not fire it
            // again.
            n.begun = true;
            if (!Fire(index, &TweenCold::onStart, kOnStart)) return false;
        }
        // Passes are finished one at a time, so a sequence steps its parts in each of them. The
        // step callback runs before the pass number grows and still sees the pass it reports.
        while (n.pass < targetPass) {
            if (!RenderSpan(index, n.pass, n.passTime, d)) return false;
            if (!Fire(index, &TweenCold::onStepComplete, kOnStepComplete)) return false;
            ++n.pass;
            n.passTime = 0;
            if (!BeginPass(index)) return false;
        }
    } else {
        // Going back plays each pass down to 0 and enters the previous one at its end, with no
        // step callbacks.
        while (n.pass > targetPass) {
            if (!RenderSpan(index, n.pass, n.passTime, 0)) return false;
            --n.pass;
            n.passTime = d;
        }
    }
    if (!RenderSpan(index, n.pass, n.passTime, targetTime)) return false;
    n.passTime = targetTime;
    if (!Fire(index, &TweenCold::onUpdate, kOnUpdate)) return false;
    if (done && forward && !n.complete) {
        n.complete = true;
        // The loop above covers only the passes before the target, so the last one reports here:
        // three loops give two step callbacks there and one here.
        if (!Fire(index, &TweenCold::onStepComplete, kOnStepComplete)) return false;
        if (!Fire(index, &TweenCold::onComplete, kOnComplete)) return false;
    }
    return true;
}

// Values depend only on where the clock lands, so `from` matters just for sequences, which must
// step through what lies between.
bool TweenEngine::Impl::RenderSpan(uint32_t index, int pass, float from, float to) {
    TweenHot& n = Hot(index);
    switch (n.kind) {
        case NodeKind::Value:
        case NodeKind::Effect:
            return RenderValue(index, pass, to);
        case NodeKind::Call:
            return true;
        case NodeKind::Sequence:
            break;
    }
    const float d = n.duration;
    const bool backward = n.loopType == LoopType::Yoyo && (pass % 2 == 1);
    // Maps pass time to the sequence's inner time. On a Yoyo pass running backward with d = 2 and
    // no easing, moving from 0 to 0.5 becomes 2 to 1.5.
    auto map = [&](float x) {
        float y = backward ? d - x : x;
        // The ends map to themselves exactly, so a finished pass finishes every part.
        if (y > 0 && y < d && (n.useCurve || n.ease != Ease::Linear)) y = d * EaseOf(n, index, y / d);
        return std::clamp(y, 0.0f, d);
    };
    // Only the first move of a pass takes in its starting point, so items at time 0 run once and
    // are not repeated by the next move.
    bool includeFrom = n.passFresh && !backward;
    n.passFresh = false;
    return SequenceMove(index, map(from), map(to), includeFrom);
}

// Fixes the start and end values from the current value. It runs at the first render, not at
// creation, so a delayed tween starts from what the value is by then.
bool TweenEngine::Impl::Capture(uint32_t index) {
    TweenHot& n = Hot(index);
    TweenCold& nc = Cold(index);
    uint32_t generation = n.generation;
    n.captured = true;
    if (n.kind == NodeKind::Call || n.kind == NodeKind::Sequence) return true;
    float cur[4] = {0, 0, 0, 1};
    if (n.pointer) {
        Read(n.pointer, n.valueType, cur);
    } else if (nc.getter) {
        nc.getter(cur);
        if (!Alive(index, generation)) return false;
    }
    const int dims = n.kind == NodeKind::Effect ? 3 : Dims(n.valueType);
    // Only a jump uses `end`; punch and shake read `given` directly as their strength.
    if (n.kind == NodeKind::Effect) {
        std::copy(cur, cur + 4, n.start);
        for (int i = 0; i < 3; ++i) nc.end[i] = nc.relative ? cur[i] + nc.given[i] : nc.given[i];
        return true;
    }
    if (n.valueType == detail::ValueType::Quat) {
        Quat c = detail::ValueTraits<Quat>::Unpack(cur), g = detail::ValueTraits<Quat>::Unpack(nc.given);
        // Rotations combine by multiplication instead of addition and leave `change` unused,
        // because RenderValue interpolates them with Slerp.
        Quat other = nc.relative ? c * g : g;
        detail::ValueTraits<Quat>::Pack(nc.from ? other : c, n.start);
        detail::ValueTraits<Quat>::Pack(nc.from ? c : other, nc.end);
        return true;
    }
    // From swaps the two ends. With a current value of 10 and a relative 3, a From tween runs from
    // 13 to 10 with change -3; otherwise it runs from 10 to 13.
    for (int i = 0; i < dims; ++i) {
        float other = nc.relative ? cur[i] + nc.given[i] : nc.given[i];
        n.start[i] = nc.from ? other : cur[i];
        nc.end[i] = nc.from ? cur[i] : other;
        n.change[i] = nc.end[i] - n.start[i];
    }
    return true;
}

bool TweenEngine::Impl::RenderValue(uint32_t index, int pass, float time, bool atStart) {
    TweenHot& n = Hot(index);
    TweenCold& nc = Cold(index);
    uint32_t generation = n.generation;
    if (!n.captured && !Capture(index)) return false;
    const float d = n.duration;
    // A zero duration counts as finished, which also avoids dividing by zero; atStart overrides
    // that to show the start.
    float p = atStart ? 0 : (d > 0 ? time / d : 1);
    if (n.loopType == LoopType::Yoyo && (pass % 2 == 1)) p = 1 - p;
    const float e = EaseOf(n, index, p);

    float v[4];
    if (n.kind == NodeKind::Value) {
        if (n.valueType == detail::ValueType::Quat) {
            Quat q = Slerp(detail::ValueTraits<Quat>::Unpack(n.start),
                           detail::ValueTraits<Quat>::Unpack(nc.end), e);
            detail::ValueTraits<Quat>::Pack(q, v);
        } else {
            const float k = n.loopType == LoopType::Incremental ? e + static_cast<float>(pass) : e;
            const int dims = Dims(n.valueType);
            for (int i = 0; i < dims; ++i) v[i] = n.start[i] + n.change[i] * k;
        }
    } else {
        const Vec3 s = detail::ValueTraits<Vec3>::Unpack(n.start);
        const Vec3 given = detail::ValueTraits<Vec3>::Unpack(nc.given);
        Vec3 r;
        switch (nc.effect) {
            case detail::EffectKind::Punch:
                r = s + given * effects::PunchWave(e, effects::Swings(nc.count, d), nc.factor);
                break;
            case detail::EffectKind::Shake:
                r = s + effects::ShakeOffset(e, effects::Swings(nc.count, d), nc.seed, given, nc.factor);
                break;
            case detail::EffectKind::Jump: {
                Vec3 target = detail::ValueTraits<Vec3>::Unpack(nc.end);
                // Asked again at every render, so the jump follows a target that moves. The
                // function is user code and may kill the tween.
                if (nc.movingTarget) {
                    target = nc.movingTarget();
                    if (!Alive(index, generation)) return false;
                }
                r = effects::JumpPoint(s, target, e, nc.strength, nc.count);
                break;
            }
        }
        detail::ValueTraits<Vec3>::Pack(r, v);
    }
    if (n.snapping)
        for (float& x : v) x = std::round(x);
    if (n.pointer) {
        Write(n.pointer, n.valueType, v);
    } else if (nc.setter) {
        // A setter can run anything, including a kill of this tween, so survival is checked
        // afterwards; a plain pointer write needs no check.
        nc.setter(v);
        return Alive(index, generation);
    }
    return true;
}

// Puts the starting values back first, then resets the clock. A tween that never captured has
// written nothing, and a delayed call has no value, so both only reset.
bool TweenEngine::Impl::Restart(uint32_t index) {
    TweenHot& n = Hot(index);
    TweenCold& nc = Cold(index);
    if (n.kind == NodeKind::Sequence) {
        if (nc.prepared && !Rewind(index)) return false;
    } else if (n.captured && n.kind != NodeKind::Call) {
        if (!RenderValue(index, 0, 0, true)) return false;
    }
    ResetClock(index);
    n.paused = false;
    return true;
}

// `captured` is left alone, so a replay uses the same start and end values instead of reading the
// current one. Clearing `begun` and `complete` lets their callbacks fire again.
void TweenEngine::Impl::ResetClock(uint32_t index) {
    TweenHot& n = Hot(index);
    n.pass = 0;
    n.passTime = 0;
    Cold(index).delayElapsed = 0;
    n.begun = false;
    n.complete = false;
    n.passFresh = true;
}

bool TweenEngine::Impl::Complete(uint32_t index) {
    TweenHot& n = Hot(index);
    TweenCold& nc = Cold(index);
    if (n.complete) return true;
    if (!n.updated) {
        n.updated = true;
        if (!Prepare(index)) return false;
    }
    // An endless tween has no last pass, so the current one becomes it: in pass 4 the loop count
    // becomes 5 and the tween ends with that pass.
    if (nc.loops < 0) SetLoops(index, n.pass + 1);
    // Any remaining delay counts as served.
    nc.delayElapsed = nc.delay;
    return MoveTo(index, nc.loops - 1, n.duration, true);
}

// Completing runs callbacks that may kill the tween themselves. The generation is taken first so
// that a node already killed is not killed twice.
void TweenEngine::Impl::KillTop(uint32_t index, bool complete) {
    uint32_t generation = Hot(index).generation;
    if (complete && !Complete(index)) return;
    if (Alive(index, generation)) KillNode(index);
}

}  // namespace hf
