/*
 * Implements the handles through which callers read, control and configure tweens and build
 * sequences. Each operation first resolves its index and generation to a live node; when that
 * fails, queries return a neutral value and the rest do nothing. Control calls then refuse nested
 * tweens and hold a Busy guard while the engine's Impl does the work. Setters correct bad input
 * and either write the node directly or go through Impl. The sequence calls mostly choose a start
 * time and leave checking and insertion to AddChild and AddCallback.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/tween/TweenEngineImpl.h"

namespace hf {
namespace {

// Returns true when the caller must stop. Pausing or killing one part by itself would break the
// timeline that its sequence drives.
bool RefuseNested(const TweenHot& n) {
    if (!n.nested) return false;
    Log::Info("Tween: a tween inside a sequence is controlled through its sequence; call ignored");
    return true;
}

}  // namespace

// A default handle has no engine and finds nothing, and neither does one whose generation no
// longer matches its slot.
template <class Self>
TweenHot* BasicTween<Self>::Find() const {
    return engine_ ? engine_->impl_->Resolve(index_, generation_) : nullptr;
}

template <class Self>
TweenCold& BasicTween<Self>::Cold() const {
    return engine_->impl_->Cold(index_);
}

template <class Self>
bool BasicTween<Self>::IsActive() const {
    TweenHot* n = Find();
    if (!n) return false;
    return true;
}

template <class Self>
bool BasicTween<Self>::IsPlaying() const {
    TweenHot* n = Find();
    if (!n) return false;
    // A tween still waiting out its delay counts as playing.
    return !n->paused && !n->complete;
}

template <class Self>
bool BasicTween<Self>::IsComplete() const {
    TweenHot* n = Find();
    if (!n) return false;
    return n->complete;
}

template <class Self>
bool BasicTween<Self>::IsNested() const {
    TweenHot* n = Find();
    if (!n) return false;
    return n->nested;
}

template <class Self>
float BasicTween<Self>::Elapsed() const {
    TweenHot* n = Find();
    if (!n) return 0.0f;
    // The product is taken in double so that many loops lose less precision. Two finished passes
    // of 1.5 s plus 0.4 s in the current one give 3.4.
    return static_cast<float>(static_cast<double>(n->pass) * n->duration + n->passTime);
}

template <class Self>
float BasicTween<Self>::Duration() const {
    TweenHot* n = Find();
    if (!n) return 0.0f;
    return n->duration;
}

template <class Self>
float BasicTween<Self>::FullDuration() const {
    TweenHot* n = Find();
    if (!n) return 0.0f;
    // This must be tested first, since -1 loops would give a negative length below. The delay
    // counts once: 0.5 s of delay and 3 loops of 2 s give 6.5. The time scale is not applied.
    if (Cold().loops < 0) return std::numeric_limits<float>::infinity();
    return Cold().delay + n->duration * static_cast<float>(Cold().loops);
}

template <class Self>
int BasicTween<Self>::CompletedLoops() const {
    TweenHot* n = Find();
    if (!n) return 0;
    return n->complete ? Cold().loops : n->pass;
}

template <class Self>
float BasicTween<Self>::TimeScale() const {
    TweenHot* n = Find();
    // An inactive handle reports 1, the factor that changes nothing.
    if (!n) return 1.0f;
    return Cold().timeScale;
}

template <class Self>
void BasicTween<Self>::Pause() {
    TweenHot* n = Find();
    if (!n) return;
    if (!RefuseNested(*n)) n->paused = true;
}

template <class Self>
void BasicTween<Self>::Play() {
    TweenHot* n = Find();
    if (!n) return;
    if (!RefuseNested(*n)) n->paused = false;
}

template <class Self>
void BasicTween<Self>::Restart() {
    TweenHot* n = Find();
    if (!n) return;
    if (RefuseNested(*n)) return;
    TweenEngine::Impl& im = *engine_->impl_;
    // The guard lasts until the end of the call, so it covers everything Restart runs.
    TweenEngine::Impl::Busy busy(im);
    im.Restart(index_);
}

template <class Self>
void BasicTween<Self>::Complete() {
    TweenHot* n = Find();
    if (!n) return;
    if (RefuseNested(*n)) return;
    TweenEngine::Impl& im = *engine_->impl_;
    TweenEngine::Impl::Busy busy(im);
    // Completing fires callbacks, and one of them may kill this tween. KillNode takes a bare
    // index, so the handle's generation is checked again first; otherwise a new tween in the same
    // slot could be killed. With auto-kill off the node stays for a later Restart.
    if (im.Complete(index_) && n->autoKill && im.Alive(index_, generation_)) im.KillNode(index_);
}

template <class Self>
void BasicTween<Self>::Kill(bool complete) {
    TweenHot* n = Find();
    if (!n) return;
    if (RefuseNested(*n)) return;
    TweenEngine::Impl& im = *engine_->impl_;
    TweenEngine::Impl::Busy busy(im);
    // The completing is left to KillTop, so both steps happen under one guard.
    im.KillTop(index_, complete);
}

template <class Self>
Self BasicTween<Self>::SetDelay(float seconds) {
    TweenHot* n = Find();
    if (!n) return self();
    // Written as a negated comparison so that NaN, which fails every comparison, is caught
    // together with negative values.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        Log::Info("Tween: a delay must be a finite number of seconds >= 0; using 0");
        seconds = 0;
    }
    engine_->impl_->SetDelay(index_, seconds);
    return self();
}

template <class Self>
Self BasicTween<Self>::SetLoops(int count, LoopType type) {
    TweenHot* n = Find();
    if (!n) return self();
    if (count < -1) {
        Log::Info("Tween: a loop count is -1 (forever) or at least 1; using 1");
        count = 1;
    }
    // Zero becomes 1 without a message, while -1 passes through as forever. A count of -3 was
    // already logged and set to 1 above.
    engine_->impl_->SetLoops(index_, count == 0 ? 1 : count);
    n->loopType = type;
    return self();
}

// Clears both flags, so parameters or a curve from an earlier SetEase call no longer apply.
template <class Self>
Self BasicTween<Self>::SetEase(Ease ease) {
    if (TweenHot* n = Find()) {
        n->ease = ease;
        n->easeParams = false;
        n->useCurve = false;
    }
    return self();
}

// The two numbers are stored in the cold part and count only while easeParams is set, so the flag
// must be set along with them.
template <class Self>
Self BasicTween<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    TweenHot* n = Find();
    if (!n) return self();
    n->ease = ease;
    Cold().easeA = overshootOrAmplitude;
    Cold().easeB = period;
    n->easeParams = true;
    n->useCurve = false;
    return self();
}

// The node keeps its own copy, so the caller's curve may go away. The named ease stays stored, and
// a later SetEase with an Ease switches back by clearing useCurve.
template <class Self>
Self BasicTween<Self>::SetEase(const Curve& curve) {
    TweenHot* n = Find();
    if (!n) return self();
    Cold().curve = curve;
    n->useCurve = true;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetTimeScale(float scale) {
    TweenHot* n = Find();
    if (!n) return self();
    // The same negated test as in SetDelay, so NaN becomes 0 as well. A scale of 0 holds the tween
    // still without pausing it.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Info("Tween: a time scale must be a finite number >= 0; using 0");
        scale = 0;
    }
    engine_->impl_->SetTimeScale(index_, scale);
    return self();
}

template <class Self>
Self BasicTween<Self>::SetUnscaled(bool unscaled) {
    TweenHot* n = Find();
    if (!n) return self();
    n->unscaled = unscaled;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetTarget(const void* target) {
    TweenHot* n = Find();
    if (!n) return self();
    Cold().target = target;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetLink(ObjectHandle object) {
    TweenHot* n = Find();
    if (!n) return self();
    engine_->impl_->SetLink(index_, object);
    return self();
}

template <class Self>
Self BasicTween<Self>::SetAutoKill(bool autoKill) {
    TweenHot* n = Find();
    if (!n) return self();
    n->autoKill = autoKill;
    return self();
}

// Replaces the earlier function rather than adding to it; an empty one removes it. The bit in the
// hot part mirrors whether a function is set, so the two must change together. The other callback
// setters follow the same pattern.
template <class Self>
Self BasicTween<Self>::OnStart(std::function<void()> fn) {
    if (TweenHot* n = Find()) {
        // The bit must be worked out before the move below, because fn has no dependable state
        // after it. The cast is needed because the bit operators widen to int.
        n->callbacks = static_cast<uint8_t>(fn ? n->callbacks | kOnStart : n->callbacks & ~kOnStart);
        Cold().onStart = std::move(fn);
    }
    return self();
}

template <class Self>
Self BasicTween<Self>::OnUpdate(std::function<void()> fn) {
    if (TweenHot* n = Find()) {
        n->callbacks = static_cast<uint8_t>(fn ? n->callbacks | kOnUpdate : n->callbacks & ~kOnUpdate);
        Cold().onUpdate = std::move(fn);
    }
    return self();
}

template <class Self>
Self BasicTween<Self>::OnStepComplete(std::function<void()> fn) {
    if (TweenHot* n = Find()) {
        // Only this callback's bit changes; the bits of the others are kept.
        n->callbacks =
            static_cast<uint8_t>(fn ? n->callbacks | kOnStepComplete : n->callbacks & ~kOnStepComplete);
        Cold().onStepComplete = std::move(fn);
    }
    return self();
}

template <class Self>
Self BasicTween<Self>::OnComplete(std::function<void()> fn) {
    if (TweenHot* n = Find()) {
        n->callbacks = static_cast<uint8_t>(fn ? n->callbacks | kOnComplete : n->callbacks & ~kOnComplete);
        Cold().onComplete = std::move(fn);
    }
    return self();
}

template <class Self>
Self BasicTween<Self>::OnKill(std::function<void()> fn) {
    if (TweenHot* n = Find()) {
        n->callbacks = static_cast<uint8_t>(fn ? n->callbacks | kOnKill : n->callbacks & ~kOnKill);
        Cold().onKill = std::move(fn);
    }
    return self();
}

// The member bodies live in this file, where the node types and Impl are complete, so both handle
// types are instantiated here for the other files to link against.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

// ---- Tween --------------------------------------------------------------------------------

Tween::Tween(const Sequence& sequence)
    : BasicTween(sequence.engine_, sequence.index_, sequence.generation_) {}

Tween Tween::SetRelative(bool relative) {
    TweenHot* n = Find();
    if (!n) return *this;
    // Once the start value is captured the mode can no longer change. Sequences and delayed calls
    // have no value to be relative to, so they take the flag without a message.
    if (n->captured && n->kind != NodeKind::Sequence && n->kind != NodeKind::Call)
        Log::Info("Tween: relative mode must be set before the tween starts; ignored");
    else
        Cold().relative = relative;
    return *this;
}

Tween Tween::SetSnapping(bool snapping) {
    TweenHot* n = Find();
    if (!n) return *this;
    n->snapping = snapping;
    return *this;
}

// ---- Sequence -----------------------------------------------------------------------------

Sequence Sequence::Append(const Tween& tween) {
    TweenHot* n = Find();
    if (!n) return *this;
    // The duration includes intervals, not just the last item's end: after a 1 s tween and a 0.5 s
    // interval, the next one starts at 1.5.
    engine_->impl_->AddChild(index_, tween, n->duration);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) {
    TweenHot* n = Find();
    if (!n) return *this;
    // Insert updates lastStart as well, so a Join after an Insert lines up with the inserted
    // tween.
    engine_->impl_->AddChild(index_, tween, Cold().lastStart);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) {
    TweenHot* n = Find();
    if (!n) return *this;
    // AddChild turns a negative or non-finite time into 0.
    engine_->impl_->AddChild(index_, tween, time);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    TweenHot* n = Find();
    // No item is added, so CanBuild has to be asked here directly. Zero, negative and non-finite
    // intervals are ignored without a message.
    if (!n || !engine_->impl_->CanBuild(index_)) return *this;
    if (seconds > 0 && std::isfinite(seconds)) n->duration += seconds;
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
    TweenHot* n = Find();
    if (!n || !engine_->impl_->CanBuild(index_) || !(seconds > 0) || !std::isfinite(seconds)) return *this;
    // Shifting all items by the same amount keeps them sorted by start. With a shift of 1, a part
    // at 0.5..2 moves to 1.5..3.
    for (SeqItem& item : Cold().items) {
        item.start += seconds;
        item.end = item.start + item.length;
    }
    n->duration += seconds;
    // Moved along with the items so that Join still lines up with the last tween.
    Cold().lastStart += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) {
    TweenHot* n = Find();
    if (!n) return *this;
    // A tween appended next starts at this same time but sits after the callback in the list, so
    // the callback fires first.
    engine_->impl_->AddCallback(index_, n->duration, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> fn) {
    TweenHot* n = Find();
    if (!n) return *this;
    // The time may lie beyond the present end, which then moves out to it: a callback at 3 in a 1
    // s sequence makes it 3 s long, and the next Append starts there.
    engine_->impl_->AddCallback(index_, time, std::move(fn));
    return *this;
}

}  // namespace hf
