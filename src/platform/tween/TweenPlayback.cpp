// Playback of one tween: its clock (delay, loops, completion), its callbacks, and the values it
// reads and writes. Sequences step their parts through the same calls.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/tween/Effects.h"
#include "platform/tween/TweenEngineImpl.h"

namespace hf {
namespace {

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

}  // namespace

bool TweenEngine::Impl::Fire(uint32_t index, std::function<void()> TweenExtras::*slot, uint8_t bit) {
    TweenNode& n = At(index);
    if (!(n.callbacks & bit)) return true;
    uint32_t generation = n.generation;
    // Moved out while it runs, so the callback may replace or clear itself or kill its tween.
    std::function<void()> fn = std::move(n.x().*slot);
    n.x().*slot = nullptr;
    fn();
    if (!Alive(index, generation)) return false;
    if ((n.callbacks & bit) && !(n.x().*slot)) n.x().*slot = std::move(fn);
    return true;
}

float TweenEngine::Impl::EaseOf(const TweenNode& n, float p) const {
    if (n.useCurve) return n.x().curve.Evaluate(p);
    if (n.ease == Ease::Linear) return p < 0 ? 0 : (p > 1 ? 1 : p);
    return n.easeParams ? Evaluate(n.ease, p, n.easeA, n.easeB) : Evaluate(n.ease, p);
}

bool TweenEngine::Impl::Prepare(uint32_t index) {
    TweenNode& n = At(index);
    uint32_t generation = n.generation;
    if (n.kind == NodeKind::Sequence) Layout(index);
    if (n.loops < 0 && n.duration <= 0) {
        Log::Info("Tween: a tween of zero duration cannot loop forever; it plays once");
        n.loops = 1;
    }
    if (n.kind == NodeKind::Sequence) {
        // From tweens show their start value as soon as their sequence starts.
        for (size_t i = 0; i < n.x().items.size(); ++i) {
            uint32_t child = n.x().items[i].child;
            if (child == kNoNode) continue;
            TweenNode& c = At(child);
            if (c.kind == NodeKind::Sequence || (c.from && !c.captured)) {
                if (!Prepare(child) || !Alive(index, generation)) return false;
            }
        }
    } else if (n.from && !n.captured) {
        return RenderValue(index, 0, 0, true);
    }
    return Alive(index, generation);
}

bool TweenEngine::Impl::AdvanceTop(uint32_t index, float dt) {
    TweenNode& n = At(index);
    if (!n.updated) {
        n.updated = true;
        if (!Prepare(index)) return false;
    }
    if (n.delayElapsed < n.delay) {
        n.delayElapsed += dt;
        if (n.delayElapsed < n.delay) return true;
        dt = n.delayElapsed - n.delay;
        n.delayElapsed = n.delay;
    }
    const float d = n.duration;
    int targetPass;
    float targetTime;
    bool done = false;
    if (d <= 0) {
        targetPass = std::max(n.loops, 1) - 1;
        targetTime = 0;
        done = true;
    } else if (n.passTime + dt < d) {  // the usual frame: no loop boundary crossed
        targetPass = n.pass;
        targetTime = n.passTime + dt;
    } else {
        double t = static_cast<double>(n.passTime) + dt;
        double k = std::floor(t / d);
        if (n.loops > 0 && n.pass + k >= n.loops) {
            targetPass = n.loops - 1;
            targetTime = d;
            done = true;
        } else {
            k = std::min(k, 1e9);
            targetPass = n.pass + static_cast<int>(k);
            targetTime = std::clamp(static_cast<float>(t - k * d), 0.0f, d);
        }
    }
    return MoveTo(index, targetPass, targetTime, done);
}

bool TweenEngine::Impl::AdvanceRunningFloat(TweenNode& n, float dt) const {
    if (n.kind != NodeKind::Value || n.write != WriteKind::Float || n.valueType != detail::ValueType::Float ||
        !n.updated || !n.captured || !n.begun || (n.callbacks & kOnUpdate) || n.delayElapsed < n.delay)
        return false;
    const float d = n.duration;
    if (!(d > 0) || !(n.passTime + dt < d)) return false;
    const float time = n.passTime + dt;
    float p = time / d;
    if (n.loopType == LoopType::Yoyo && (n.pass % 2 == 1)) p = 1 - p;
    const float e = EaseOf(n, p);
    const float k = n.loopType == LoopType::Incremental ? e + static_cast<float>(n.pass) : e;
    float v = n.start[0] + n.change[0] * k;
    if (n.snapping) v = std::round(v);
    *static_cast<float*>(n.pointer) = v;
    n.passTime = time;
    return true;
}

bool TweenEngine::Impl::Goto(uint32_t index, float localTime) {
    TweenNode& n = At(index);
    if (localTime < n.delay && !n.begun && n.pass == 0 && n.passTime == 0) {
        n.delayElapsed = std::max(localTime, 0.0f);
        return true;
    }
    n.delayElapsed = std::min(std::max(localTime, 0.0f), n.delay);
    const float d = n.duration;
    const int loops = std::max(n.loops, 1);
    // Compared with the same sum the sequence used for this part's slot, so reaching the end of
    // the slot always completes the part.
    if (localTime >= FullLength(n) || d <= 0) return MoveTo(index, loops - 1, d > 0 ? d : 0, true);
    float t = std::max(localTime - n.delay, 0.0f);
    float k = std::min(std::floor(t / d), static_cast<float>(loops - 1));
    return MoveTo(index, static_cast<int>(k), std::clamp(t - k * d, 0.0f, d), false);
}

bool TweenEngine::Impl::MoveTo(uint32_t index, int targetPass, float targetTime, bool done) {
    TweenNode& n = At(index);
    const float d = n.duration;
    bool forward = targetPass > n.pass || (targetPass == n.pass && targetTime >= n.passTime);
    if (forward) {
        if (!n.begun) {
            n.begun = true;
            if (!Fire(index, &TweenExtras::onStart, kOnStart)) return false;
        }
        while (n.pass < targetPass) {
            if (!RenderSpan(index, n.pass, n.passTime, d)) return false;
            if (!Fire(index, &TweenExtras::onStepComplete, kOnStepComplete)) return false;
            ++n.pass;
            n.passTime = 0;
            if (!BeginPass(index)) return false;
        }
    } else {
        while (n.pass > targetPass) {
            if (!RenderSpan(index, n.pass, n.passTime, 0)) return false;
            --n.pass;
            n.passTime = d;
        }
    }
    if (!RenderSpan(index, n.pass, n.passTime, targetTime)) return false;
    n.passTime = targetTime;
    if (!Fire(index, &TweenExtras::onUpdate, kOnUpdate)) return false;
    if (done && forward && !n.complete) {
        n.complete = true;
        if (!Fire(index, &TweenExtras::onStepComplete, kOnStepComplete)) return false;
        if (!Fire(index, &TweenExtras::onComplete, kOnComplete)) return false;
    }
    return true;
}

bool TweenEngine::Impl::RenderSpan(uint32_t index, int pass, float from, float to) {
    TweenNode& n = At(index);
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
    auto map = [&](float x) {
        float y = backward ? d - x : x;
        // The ends map to themselves exactly, so a finished pass finishes every part.
        if (y > 0 && y < d && (n.useCurve || n.ease != Ease::Linear)) y = d * EaseOf(n, y / d);
        return std::clamp(y, 0.0f, d);
    };
    bool includeFrom = n.passFresh && !backward;
    n.passFresh = false;
    return SequenceMove(index, map(from), map(to), includeFrom);
}

bool TweenEngine::Impl::Capture(uint32_t index) {
    TweenNode& n = At(index);
    uint32_t generation = n.generation;
    n.captured = true;
    if (n.kind == NodeKind::Call || n.kind == NodeKind::Sequence) return true;
    float cur[4] = {0, 0, 0, 1};
    switch (n.write) {
        case WriteKind::Float:
            cur[0] = *static_cast<float*>(n.pointer);
            break;
        case WriteKind::Int:
            detail::ValueTraits<int>::Pack(*static_cast<int*>(n.pointer), cur);
            break;
        case WriteKind::Vec2:
            detail::ValueTraits<Vec2>::Pack(*static_cast<Vec2*>(n.pointer), cur);
            break;
        case WriteKind::Vec3:
            detail::ValueTraits<Vec3>::Pack(*static_cast<Vec3*>(n.pointer), cur);
            break;
        case WriteKind::Color:
            detail::ValueTraits<Color>::Pack(*static_cast<Color*>(n.pointer), cur);
            break;
        case WriteKind::Quat:
            detail::ValueTraits<Quat>::Pack(*static_cast<Quat*>(n.pointer), cur);
            break;
        case WriteKind::Setter:
            if (n.x().getter) {
                n.x().getter(cur);
                if (!Alive(index, generation)) return false;
            }
            break;
    }
    const int dims = n.kind == NodeKind::Effect ? 3 : Dims(n.valueType);
    if (n.kind == NodeKind::Effect) {
        std::copy(cur, cur + 4, n.start);
        for (int i = 0; i < 3; ++i) n.end[i] = n.relative ? cur[i] + n.given[i] : n.given[i];
        return true;
    }
    if (n.valueType == detail::ValueType::Quat) {
        Quat c = detail::ValueTraits<Quat>::Unpack(cur), g = detail::ValueTraits<Quat>::Unpack(n.given);
        Quat other = n.relative ? c * g : g;
        detail::ValueTraits<Quat>::Pack(n.from ? other : c, n.start);
        detail::ValueTraits<Quat>::Pack(n.from ? c : other, n.end);
        return true;
    }
    for (int i = 0; i < dims; ++i) {
        float other = n.relative ? cur[i] + n.given[i] : n.given[i];
        n.start[i] = n.from ? other : cur[i];
        n.end[i] = n.from ? cur[i] : other;
        n.change[i] = n.end[i] - n.start[i];
    }
    return true;
}

bool TweenEngine::Impl::RenderValue(uint32_t index, int pass, float time, bool atStart) {
    TweenNode& n = At(index);
    uint32_t generation = n.generation;
    if (!n.captured && !Capture(index)) return false;
    const float d = n.duration;
    float p = atStart ? 0 : (d > 0 ? time / d : 1);
    if (n.loopType == LoopType::Yoyo && (pass % 2 == 1)) p = 1 - p;
    const float e = EaseOf(n, p);

    float v[4];
    if (n.kind == NodeKind::Value) {
        if (n.valueType == detail::ValueType::Quat) {
            Quat q = Slerp(detail::ValueTraits<Quat>::Unpack(n.start),
                           detail::ValueTraits<Quat>::Unpack(n.end), e);
            detail::ValueTraits<Quat>::Pack(q, v);
        } else {
            const float k = n.loopType == LoopType::Incremental ? e + static_cast<float>(pass) : e;
            const int dims = Dims(n.valueType);
            for (int i = 0; i < dims; ++i) v[i] = n.start[i] + n.change[i] * k;
        }
    } else {
        Vec3 s = detail::ValueTraits<Vec3>::Unpack(n.start);
        Vec3 r;
        switch (n.effect) {
            case EffectKind::Punch:
                r = s +
                    detail::ValueTraits<Vec3>::Unpack(n.given) * effects::PunchWave(e, effects::Swings(n.count, d), n.factor);
                break;
            case EffectKind::Shake:
                r = s + effects::ShakeOffset(e, effects::Swings(n.count, d), n.seed, detail::ValueTraits<Vec3>::Unpack(n.given),
                                    n.factor);
                break;
            case EffectKind::Jump: {
                Vec3 target = detail::ValueTraits<Vec3>::Unpack(n.end);
                if (n.x().movingTarget) {
                    target = n.x().movingTarget();
                    if (!Alive(index, generation)) return false;
                }
                float u = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(std::max(n.count, 1));
                u = u >= static_cast<float>(std::max(n.count, 1)) ? 1.0f : u - std::floor(u);
                float w = 2 * std::abs(0.5f - u);
                r = s + (target - s) * e;
                r.y += n.strength * (1 - w * w);
                break;
            }
        }
        detail::ValueTraits<Vec3>::Pack(r, v);
    }
    if (n.snapping)
        for (float& x : v) x = std::round(x);
    switch (n.write) {
        case WriteKind::Float:
            *static_cast<float*>(n.pointer) = v[0];
            break;
        case WriteKind::Int:
            *static_cast<int*>(n.pointer) = detail::ValueTraits<int>::Unpack(v);
            break;
        case WriteKind::Vec2:
            *static_cast<Vec2*>(n.pointer) = detail::ValueTraits<Vec2>::Unpack(v);
            break;
        case WriteKind::Vec3:
            *static_cast<Vec3*>(n.pointer) = detail::ValueTraits<Vec3>::Unpack(v);
            break;
        case WriteKind::Color:
            *static_cast<Color*>(n.pointer) = detail::ValueTraits<Color>::Unpack(v);
            break;
        case WriteKind::Quat:
            *static_cast<Quat*>(n.pointer) = detail::ValueTraits<Quat>::Unpack(v);
            break;
        case WriteKind::Setter:
            if (n.x().setter) {
                n.x().setter(v);
                return Alive(index, generation);
            }
            break;
    }
    return true;
}

bool TweenEngine::Impl::Restart(uint32_t index) {
    TweenNode& n = At(index);
    if (n.kind == NodeKind::Sequence) {
        if (n.prepared && !Rewind(index)) return false;
    } else if (n.captured && n.kind != NodeKind::Call) {
        if (!RenderValue(index, 0, 0, true)) return false;
    }
    n.pass = 0;
    n.passTime = 0;
    n.delayElapsed = 0;
    n.begun = false;
    n.complete = false;
    n.passFresh = true;
    n.paused = false;
    return true;
}

bool TweenEngine::Impl::Complete(uint32_t index) {
    TweenNode& n = At(index);
    if (n.complete) return true;
    if (!n.updated) {
        n.updated = true;
        if (!Prepare(index)) return false;
    }
    if (n.loops < 0) n.loops = n.pass + 1;
    n.delayElapsed = n.delay;
    return MoveTo(index, n.loops - 1, n.duration, true);
}

void TweenEngine::Impl::KillTop(uint32_t index, bool complete) {
    uint32_t generation = At(index).generation;
    if (complete && !Complete(index)) return;
    if (Alive(index, generation)) KillNode(index);
}

}  // namespace hf
