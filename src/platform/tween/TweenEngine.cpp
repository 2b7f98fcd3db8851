#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/Effects.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngineImpl.h"

namespace hf {
namespace {

float SanitizeSeconds(float seconds, const char* what) {
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    Log::Info(std::string("Tween: ") + what + " must be a finite number of seconds >= 0; using 0");
    return 0;
}

WriteKind WriteFor(detail::ValueType type) {
    switch (type) {
        case detail::ValueType::Int:
            return WriteKind::Int;
        case detail::ValueType::Vec2:
            return WriteKind::Vec2;
        case detail::ValueType::Vec3:
            return WriteKind::Vec3;
        case detail::ValueType::Color:
            return WriteKind::Color;
        case detail::ValueType::Quat:
            return WriteKind::Quat;
        case detail::ValueType::Float:
            break;
    }
    return WriteKind::Float;
}

}  // namespace

TweenEngine::TweenEngine() : impl_(std::make_unique<Impl>()) {}
TweenEngine::~TweenEngine() = default;

void TweenEngine::Update(float scaledDt, float unscaledDt) {
    Impl& im = *impl_;
    Impl::Busy busy(im);
    if (!(scaledDt > 0)) scaledDt = 0;
    if (!(unscaledDt > 0)) unscaledDt = 0;
    // Tweens created by callbacks land past `n` and wait for the next update.
    const size_t n = im.active.size();
    for (size_t i = 0; i < n; ++i) {
        const Impl::Entry e = im.active[i];
        TweenNode& node = im.At(e.index);
        if (!node.live || node.generation != e.generation || node.parent != kNoNode) continue;
        if (im.LinkLost(node)) {
            im.KillNode(e.index);
            continue;
        }
        if (node.paused || node.complete) continue;
        const float dt = (node.unscaled ? unscaledDt : scaledDt) * im.timeScale * node.timeScale;
        if (im.AdvanceRunningFloat(node, dt)) continue;
        if (im.AdvanceTop(e.index, dt) && node.complete && node.autoKill) im.KillNode(e.index);
    }
    im.Compact();
}

void TweenEngine::SetTimeScale(float scale) {
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Info("Tween: the global time scale must be a finite number >= 0; using 0");
        scale = 0;
    }
    impl_->timeScale = scale;
}

float TweenEngine::TimeScale() const {
    return impl_->timeScale;
}
void TweenEngine::SetDefaultEase(Ease ease) {
    impl_->defaultEase = ease;
}
int TweenEngine::ActiveCount() const {
    return impl_->liveTop;
}
size_t TweenEngine::Capacity() const {
    return impl_->count;
}

int TweenEngine::KillAll(bool complete) {
    Impl& im = *impl_;
    Impl::Busy busy(im);
    int killed = 0;
    const size_t n = im.active.size();  // tweens made by OnKill/OnComplete callbacks survive
    for (size_t i = 0; i < n; ++i) {
        const Impl::Entry e = im.active[i];
        if (!im.Resolve(e.index, e.generation) || im.At(e.index).parent != kNoNode) continue;
        im.KillTop(e.index, complete);
        ++killed;
    }
    return killed;
}

int TweenEngine::Kill(const void* target, bool complete) {
    if (!target) return 0;
    Impl& im = *impl_;
    Impl::Busy busy(im);
    int killed = 0;
    const size_t n = im.active.size();
    for (size_t i = 0; i < n; ++i) {
        const Impl::Entry e = im.active[i];
        if (!im.Resolve(e.index, e.generation) || im.At(e.index).parent != kNoNode) continue;
        if (!im.HasTarget(e.index, target)) continue;
        im.KillTop(e.index, complete);
        ++killed;
    }
    return killed;
}

Tween TweenEngine::MakeValue(ValueSpec spec) {
    if (!spec.pointer && !spec.setter) {
        Log::Info("Tween: a value tween needs a value to write; no tween made");
        return {};
    }
    Impl& im = *impl_;
    uint32_t index = im.Allocate(NodeKind::Value);
    TweenNode& n = im.At(index);
    n.valueType = spec.type;
    n.write = spec.pointer ? WriteFor(spec.type) : WriteKind::Setter;
    n.pointer = spec.pointer;
    n.target = spec.pointer;
    n.x().getter = std::move(spec.getter);
    n.x().setter = std::move(spec.setter);
    std::copy(spec.given, spec.given + 4, n.given);
    n.duration = SanitizeSeconds(spec.duration, "a duration");
    n.from = spec.from;
    return Tween(this, index, n.generation);
}

Tween TweenEngine::MakeEffect(EffectSpec spec) {
    if (!spec.pointer && !spec.setter) {
        Log::Info("Tween: an effect needs a value to write; no tween made");
        return {};
    }
    Impl& im = *impl_;
    uint32_t index = im.Allocate(NodeKind::Effect);
    TweenNode& n = im.At(index);
    n.ease = Ease::Linear;
    n.effect = spec.effect == Effect::Punch   ? EffectKind::Punch
               : spec.effect == Effect::Shake ? EffectKind::Shake
                                              : EffectKind::Jump;
    n.valueType = detail::ValueType::Vec3;
    n.write = spec.pointer ? WriteKind::Vec3 : WriteKind::Setter;
    n.pointer = spec.pointer;
    n.target = spec.pointer;
    n.x().getter = std::move(spec.getter);
    n.x().setter = std::move(spec.setter);
    n.x().movingTarget = std::move(spec.movingTarget);
    detail::ValueTraits<Vec3>::Pack(spec.vector, n.given);
    n.duration = SanitizeSeconds(spec.duration, "a duration");
    n.strength = spec.strength;
    n.count = spec.count;
    n.factor = spec.effect == Effect::Shake ? std::clamp(spec.factor, 0.0f, 180.0f)
                                            : std::clamp(spec.factor, 0.0f, 1.0f);
    n.seed = effects::Hash(im.nextSeed++, 0);
    return Tween(this, index, n.generation);
}

Tween TweenEngine::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        Log::Info("Tween: a virtual tween needs a callback; no tween made");
        return {};
    }
    ValueSpec s;
    s.setter = [fn = std::move(onValue)](const float* v) { fn(v[0]); };
    s.given[0] = to;
    s.duration = duration;
    Tween t = MakeValue(std::move(s));
    TweenNode& n = impl_->At(t.index_);
    n.captured = true;
    n.start[0] = from;
    n.end[0] = to;
    n.change[0] = to - from;
    return t;
}

Tween TweenEngine::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
    Impl& im = *impl_;
    uint32_t index = im.Allocate(NodeKind::Call);
    TweenNode& n = im.At(index);
    n.captured = true;
    n.duration = SanitizeSeconds(delay, "a delay");
    n.unscaled = unscaled;
    if (fn) n.callbacks |= kOnComplete;
    n.x().onComplete = std::move(fn);
    return Tween(this, index, n.generation);
}

Tween TweenEngine::Punch(Vec3* value, Vec3 punch, float duration, int vibrato, float elasticity) {
    EffectSpec s;
    s.effect = Effect::Punch;
    s.pointer = value;
    s.vector = punch;
    s.duration = duration;
    s.count = vibrato;
    s.factor = elasticity;
    return MakeEffect(std::move(s));
}

Tween TweenEngine::Shake(Vec3* value, float duration, Vec3 strength, int vibrato, float randomness) {
    EffectSpec s;
    s.effect = Effect::Shake;
    s.pointer = value;
    s.vector = strength;
    s.duration = duration;
    s.count = vibrato;
    s.factor = randomness;
    return MakeEffect(std::move(s));
}

hf::Sequence TweenEngine::NewSequence() {
    Impl& im = *impl_;
    uint32_t index = im.Allocate(NodeKind::Sequence);
    TweenNode& n = im.At(index);
    n.captured = true;
    return hf::Sequence(this, index, n.generation);
}

}  // namespace hf
