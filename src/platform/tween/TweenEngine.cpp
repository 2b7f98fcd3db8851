/*
 * Tweens are made, stepped and killed here, on top of the pooled nodes in Impl. A factory
 * allocates a node, fills its hot and cold halves and returns a handle holding index and
 * generation; values are first read or written later, during playback. Update is the frame step:
 * it walks the active list, tries the short path for plain floats and leaves the rest to
 * AdvanceTop. Update and the kill calls can run user callbacks, so they hold a Busy guard that
 * delays recycling until the outermost call returns.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/Effects.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngineImpl.h"

namespace hf {
namespace {

// NaN fails the >= 0 test and infinity fails isfinite, so both end up as 0, as do negative
// numbers.
float SanitizeSeconds(float seconds, const char* what) {
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    Log::Info(std::string("Tween: ") + what + " must be a finite number of seconds >= 0; using 0");
    return 0;
}

}  // namespace

// Constructor and destructor are defined here because unique_ptr needs Impl to be a complete type
// to create and delete it.
TweenEngine::TweenEngine() : impl_(std::make_unique<Impl>()) {}
TweenEngine::~TweenEngine() = default;

void TweenEngine::Update(float scaledDt, float unscaledDt) {
    Impl& im = *impl_;
    Impl::Busy busy(im);
    // Written as a negated test so that NaN becomes 0 along with negative steps.
    if (!(scaledDt > 0)) scaledDt = 0;
    if (!(unscaledDt > 0)) unscaledDt = 0;
    // Tweens created by callbacks land past `n` and wait for the next update.
    const size_t n = im.active.size();
    for (size_t i = 0; i < n; ++i) {
        // Copied rather than referenced: a callback that creates a tween can grow the vector and
        // move its elements.
        const Impl::Entry e = im.active[i];
        TweenHot& node = im.Hot(e.index);
        if (!node.live || node.generation != e.generation || node.nested) continue;
        // Checked before the paused test, so a paused tween also dies once its linked object is
        // gone.
        if (node.watched && im.LinkLost(e.index)) {
            im.KillNode(e.index);
            continue;
        }
        if (node.paused || node.complete) continue;
        // The global scale applies to unscaled tweens too; `unscaled` only selects which delta is
        // used. With a global scale of 0.5 and an own scale of 2, a step of 0.1 stays 0.1.
        float dt = (node.unscaled ? unscaledDt : scaledDt) * im.timeScale;
        if (node.scaled) dt *= im.Cold(e.index).timeScale;
        if (im.AdvanceRunningFloat(node, e.index, dt)) continue;
        // AdvanceTop returns false if the node died on the way, and then it must not be killed
        // again. A finished tween without autoKill stays allocated and is skipped above from the
        // next update on.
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

// Nested tweens are passed over and not counted. Each entry is resolved again because a callback
// run by an earlier kill may have killed later ones.
int TweenEngine::KillAll(bool complete) {
    Impl& im = *impl_;
    Impl::Busy busy(im);
    int killed = 0;
    const size_t n = im.active.size();  // tweens made by OnKill/OnComplete callbacks survive
    for (size_t i = 0; i < n; ++i) {
        const Impl::Entry e = im.active[i];
        if (!im.Resolve(e.index, e.generation) || im.Hot(e.index).nested) continue;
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
        if (!im.Resolve(e.index, e.generation) || im.Hot(e.index).nested) continue;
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
    TweenHot& n = im.Hot(index);
    TweenCold& nc = im.Cold(index);
    n.valueType = spec.type;
    n.pointer = spec.pointer;
    nc.target = spec.pointer;
    nc.getter = std::move(spec.getter);
    nc.setter = std::move(spec.setter);
    std::copy(spec.given, spec.given + 4, nc.given);
    n.duration = SanitizeSeconds(spec.duration, "a duration");
    nc.from = spec.from;
    return Tween(this, index, n.generation);
}

Tween TweenEngine::MakeEffect(EffectSpec spec) {
    if (!spec.pointer && !spec.setter) {
        Log::Info("Tween: an effect needs a value to write; no tween made");
        return {};
    }
    Impl& im = *impl_;
    uint32_t index = im.Allocate(NodeKind::Effect);
    TweenHot& n = im.Hot(index);
    TweenCold& nc = im.Cold(index);
    // RenderValue eases progress before passing it to the effect, so Linear keeps the wave's own
    // timing.
    n.ease = Ease::Linear;
    nc.effect = spec.effect;
    n.valueType = detail::ValueType::Vec3;
    n.pointer = spec.pointer;
    nc.target = spec.pointer;
    nc.getter = std::move(spec.getter);
    nc.setter = std::move(spec.setter);
    nc.movingTarget = std::move(spec.movingTarget);
    detail::ValueTraits<Vec3>::Pack(spec.vector, nc.given);
    n.duration = SanitizeSeconds(spec.duration, "a duration");
    nc.strength = spec.strength;
    nc.count = spec.count;
    // A shake's factor is limited to 0..180 and the others' to 0..1: 200 becomes 180 for a shake,
    // 1.5 becomes 1 for a punch.
    nc.factor = spec.effect == detail::EffectKind::Shake ? std::clamp(spec.factor, 0.0f, 180.0f)
                                            : std::clamp(spec.factor, 0.0f, 1.0f);
    nc.seed = effects::Hash(im.nextSeed++, 0);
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
    TweenHot& n = impl_->Hot(t.index_);
    TweenCold& nc = impl_->Cold(t.index_);
    // Marked captured with the ends filled in by hand. Otherwise Capture would find neither
    // pointer nor getter and start from 0 instead of `from`. From 2 to 10 gives a change of 8, so
    // an eased progress of 0.25 reports 4.
    n.captured = true;
    n.start[0] = from;
    nc.end[0] = to;
    n.change[0] = to - from;
    return t;
}

Tween TweenEngine::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
    Impl& im = *impl_;
    uint32_t index = im.Allocate(NodeKind::Call);
    TweenHot& n = im.Hot(index);
    TweenCold& nc = im.Cold(index);
    n.captured = true;
    // The wait is the node's duration, not its delay, and `fn` is its completion callback. An
    // empty `fn` leaves the bit clear, so the call runs out silently.
    n.duration = SanitizeSeconds(delay, "a delay");
    n.unscaled = unscaled;
    if (fn) n.callbacks |= kOnComplete;
    nc.onComplete = std::move(fn);
    return Tween(this, index, n.generation);
}

Tween TweenEngine::Punch(Vec3* value, Vec3 punch, float duration, int vibrato, float elasticity) {
    EffectSpec s;
    s.effect = detail::EffectKind::Punch;
    s.pointer = value;
    s.vector = punch;
    s.duration = duration;
    s.count = vibrato;
    s.factor = elasticity;
    return MakeEffect(std::move(s));
}

Tween TweenEngine::Shake(Vec3* value, float duration, Vec3 strength, int vibrato, float randomness) {
    EffectSpec s;
    s.effect = detail::EffectKind::Shake;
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
    TweenHot& n = im.Hot(index);
    n.captured = true;
    return hf::Sequence(this, index, n.generation);
}

}  // namespace hf
