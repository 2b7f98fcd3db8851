/*
 * Implements the tween and sequence handles. Each operation first resolves the handle's index and
 * generation to a node in the engine, and a failed lookup ends it with a neutral result. Queries
 * read the node's fields, while setters write them and return the handle for chaining. Restart,
 * Complete and Kill hand over to the engine's implementation under a Busy guard. Sequence
 * functions place parts on the node's timeline, using its duration as the point where the next
 * appended part starts.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/tween/TweenEngineImpl.h"

namespace hf {
namespace {

// True tells the caller to stop. Only the control functions ask this; the setters also work on
// nested tweens.
bool RefuseNested(const TweenNode& n) {
    if (n.parent == kNoNode) return false;
    Log::Info("Tween: a tween inside a sequence is controlled through its sequence; call ignored");
    return true;
}

}  // namespace

template <class Self>
TweenNode* BasicTween<Self>::Find() const {
    // Slots are reused, so the index alone could reach a newer tween; the generation tells them
    // apart. A default-constructed handle has no engine and finds nothing.
    return engine_ ? engine_->impl_->Resolve(index_, generation_) : nullptr;
}

template <class Self>
bool BasicTween<Self>::IsActive() const {
    TweenNode* n = Find();
    if (!n) return false;
    return true;
}

template <class Self>
bool BasicTween<Self>::IsPlaying() const {
    TweenNode* n = Find();
    if (!n) return false;
    // Only the two flags count, so a tween held by a time scale of 0 still reads as playing.
    return !n->paused && !n->complete;
}

template <class Self>
bool BasicTween<Self>::IsComplete() const {
    TweenNode* n = Find();
    if (!n) return false;
    return n->complete;
}

template <class Self>
bool BasicTween<Self>::IsNested() const {
    TweenNode* n = Find();
    if (!n) return false;
    return n->parent != kNoNode;
}

template <class Self>
float BasicTween<Self>::Elapsed() const {
    TweenNode* n = Find();
    if (!n) return 0.0f;
    // Two finished passes of a 3-second loop plus 0.5 seconds give 2 * 3 + 0.5 = 6.5. The product
    // is taken in double so that long runs of loops lose less precision before the cast.
    return static_cast<float>(static_cast<double>(n->pass) * n->duration + n->passTime);
}

template <class Self>
float BasicTween<Self>::Duration() const {
    TweenNode* n = Find();
    if (!n) return 0.0f;
    return n->duration;
}

template <class Self>
float BasicTween<Self>::FullDuration() const {
    TweenNode* n = Find();
    if (!n) return 0.0f;
    // Must come before the product, which a loop count of -1 would turn negative. The delay counts
    // once, not per loop: delay 0.5 and three loops of 2 seconds give 6.5.
    if (n->loops < 0) return std::numeric_limits<float>::infinity();
    return n->delay + n->duration * static_cast<float>(n->loops);
}

template <class Self>
int BasicTween<Self>::CompletedLoops() const {
    TweenNode* n = Find();
    if (!n) return 0;
    // pass counts from 0, so it is 2 during the third loop; a complete tween reports its full loop
    // count instead.
    return n->complete ? n->loops : n->pass;
}

template <class Self>
float BasicTween<Self>::TimeScale() const {
    TweenNode* n = Find();
    if (!n) return 1.0f;
    return n->timeScale;
}

template <class Self>
void BasicTween<Self>::Pause() {
    TweenNode* n = Find();
    if (!n) return;
    // Only the flag changes, so Elapsed stays put and Play continues from the same point.
    if (!RefuseNested(*n)) n->paused = true;
}

template <class Self>
void BasicTween<Self>::Play() {
    TweenNode* n = Find();
    if (!n) return;
    // This does not rewind: a completed tween kept by SetAutoKill(false) needs Restart to run
    // again.
    if (!RefuseNested(*n)) n->paused = false;
}

template <class Self>
void BasicTween<Self>::Restart() {
    TweenNode* n = Find();
    if (!n) return;
    if (RefuseNested(*n)) return;
    TweenEngine::Impl& im = *engine_->impl_;
    // Must stay in scope across the restart, which writes start values back through the caller's
    // setters.
    TweenEngine::Impl::Busy busy(im);
    im.Restart(index_);
}

template <class Self>
void BasicTween<Self>::Complete() {
    TweenNode* n = Find();
    if (!n) return;
    if (RefuseNested(*n)) return;
    TweenEngine::Impl& im = *engine_->impl_;
    TweenEngine::Impl::Busy busy(im);
    // Completing fires callbacks, and one of them may already have killed this tween, so Alive
    // checks the generation again before KillNode. With auto-kill off the node stays for a later
    // Restart.
    if (im.Complete(index_) && n->autoKill && im.Alive(index_, generation_)) im.KillNode(index_);
}

template <class Self>
void BasicTween<Self>::Kill(bool complete) {
    TweenNode* n = Find();
    if (!n) return;
    if (RefuseNested(*n)) return;
    TweenEngine::Impl& im = *engine_->impl_;
    TweenEngine::Impl::Busy busy(im);
    // Auto-kill is not consulted here: the tween ends whatever that setting says, and complete
    // only decides whether it finishes first.
    im.KillTop(index_, complete);
}

template <class Self>
Self BasicTween<Self>::SetDelay(float seconds) {
    TweenNode* n = Find();
    if (!n) return self();
    // Negating the comparison also catches NaN, which a plain seconds < 0 would let through;
    // infinity needs the second test. SetTimeScale uses the same pair.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        Log::Info("Tween: a delay must be a finite number of seconds >= 0; using 0");
        seconds = 0;
    }
    n->delay = seconds;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetLoops(int count, LoopType type) {
    TweenNode* n = Find();
    if (!n) return self();
    if (count < -1) {
        Log::Info("Tween: a loop count is -1 (forever) or at least 1; using 1");
        count = 1;
    }
    // Leaves loops at -1 or at least 1, so other code can read a negative count as endless. A
    // count of 0 becomes 1 without a log line, -3 with one.
    n->loops = count == 0 ? 1 : count;
    n->loopType = type;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease) {
    if (TweenNode* n = Find()) {
        n->ease = ease;
        // Clears what an earlier overload chose. A stored curve stays in the node, but its flag no
        // longer selects it.
        n->easeParams = false;
        n->useCurve = false;
    }
    return self();
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    TweenNode* n = Find();
    if (!n) return self();
    n->ease = ease;
    // Both numbers are stored as given, and their meaning depends on the ease: overshoot for Back,
    // amplitude and period for Elastic.
    n->easeA = overshootOrAmplitude;
    n->easeB = period;
    n->easeParams = true;
    n->useCurve = false;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetEase(const Curve& curve) {
    TweenNode* n = Find();
    if (!n) return self();
    n->x().curve = curve;
    // The named ease and its parameters keep their values underneath; this flag is what selects
    // the curve.
    n->useCurve = true;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetTimeScale(float scale) {
    TweenNode* n = Find();
    if (!n) return self();
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Info("Tween: a time scale must be a finite number >= 0; using 0");
        scale = 0;
    }
    n->timeScale = scale;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetUnscaled(bool unscaled) {
    TweenNode* n = Find();
    if (!n) return self();
    n->unscaled = unscaled;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetTarget(const void* target) {
    TweenNode* n = Find();
    if (!n) return self();
    // On a tween made from a pointer this replaces that pointer, so Kill then matches the new
    // target only.
    n->target = target;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetLink(ObjectHandle object) {
    TweenNode* n = Find();
    if (!n) return self();
    // A link set after nesting must be known to every enclosing sequence, so the loop climbs to
    // the outermost one: a tween two levels deep marks two nodes.
    n->link = object;
    // A sequence checks the links of its parts before it writes anything.
    for (uint32_t p = n->parent; p != kNoNode; p = engine_->impl_->At(p).parent)
        engine_->impl_->At(p).nestedLinks = true;
    return self();
}

template <class Self>
Self BasicTween<Self>::SetAutoKill(bool autoKill) {
    TweenNode* n = Find();
    if (!n) return self();
    n->autoKill = autoKill;
    return self();
}

template <class Self>
Self BasicTween<Self>::OnStart(std::function<void()> fn) {
    if (TweenNode* n = Find()) {
        // The bit records whether a callback is set, so passing an empty function removes it. It
        // is worked out before the move, after which fn's state is unspecified.
        n->callbacks = static_cast<uint8_t>(fn ? n->callbacks | kOnStart : n->callbacks & ~kOnStart);
        n->x().onStart = std::move(fn);
    }
    return self();
}

template <class Self>
Self BasicTween<Self>::OnUpdate(std::function<void()> fn) {
    if (TweenNode* n = Find()) {
        // The bit operations promote to int, hence the cast back to the one-byte mask; the other
        // callbacks' bits are kept.
        n->callbacks = static_cast<uint8_t>(fn ? n->callbacks | kOnUpdate : n->callbacks & ~kOnUpdate);
        n->x().onUpdate = std::move(fn);
    }
    return self();
}

template <class Self>
Self BasicTween<Self>::OnStepComplete(std::function<void()> fn) {
    if (TweenNode* n = Find()) {
        n->callbacks =
            static_cast<uint8_t>(fn ? n->callbacks | kOnStepComplete : n->callbacks & ~kOnStepComplete);
        n->x().onStepComplete = std::move(fn);
    }
    return self();
}

template <class Self>
Self BasicTween<Self>::OnComplete(std::function<void()> fn) {
    if (TweenNode* n = Find()) {
        // A second call replaces the earlier callback; they do not add up.
        n->callbacks = static_cast<uint8_t>(fn ? n->callbacks | kOnComplete : n->callbacks & ~kOnComplete);
        n->x().onComplete = std::move(fn);
    }
    return self();
}

template <class Self>
Self BasicTween<Self>::OnKill(std::function<void()> fn) {
    if (TweenNode* n = Find()) {
        n->callbacks = static_cast<uint8_t>(fn ? n->callbacks | kOnKill : n->callbacks & ~kOnKill);
        n->x().onKill = std::move(fn);
    }
    return self();
}

// The member bodies are visible only in this file, so other files link against these two
// instantiations. A new handle type needs its own line here.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

// ---- Tween --------------------------------------------------------------------------------

Tween::Tween(const Sequence& sequence)
    : BasicTween(sequence.engine_, sequence.index_, sequence.generation_) {}

Tween Tween::SetRelative(bool relative) {
    TweenNode* n = Find();
    if (!n) return *this;
    // Once a value tween has captured its start, a change of mode is refused. Sequences and calls
    // skip that refusal and simply store the flag.
    if (n->captured && n->kind != NodeKind::Sequence && n->kind != NodeKind::Call)
        Log::Info("Tween: relative mode must be set before the tween starts; ignored");
    else
        n->relative = relative;
    return *this;
}

Tween Tween::SetSnapping(bool snapping) {
    TweenNode* n = Find();
    if (!n) return *this;
    n->snapping = snapping;
    return *this;
}

// ---- Sequence -----------------------------------------------------------------------------

Sequence Sequence::Append(const Tween& tween) {
    TweenNode* n = Find();
    if (!n) return *this;
    // The current duration is the end of the timeline: when the parts so far fill 0..2, this one
    // starts at 2.
    engine_->impl_->AddChild(index_, tween, n->duration);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) {
    TweenNode* n = Find();
    if (!n) return *this;
    // After appending tweens of 1 and 2 seconds, lastStart is 1, so the joined tween runs beside
    // the second.
    engine_->impl_->AddChild(index_, tween, n->lastStart);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) {
    TweenNode* n = Find();
    if (!n) return *this;
    engine_->impl_->AddChild(index_, tween, time);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    TweenNode* n = Find();
    // Intervals edit the node directly and do not go through AddChild, so they must ask CanBuild
    // themselves.
    if (!n || !engine_->impl_->CanBuild(index_)) return *this;
    // No item is added and lastStart stays, so a Join after an interval still pairs with the tween
    // before it.
    if (seconds > 0 && std::isfinite(seconds)) n->duration += seconds;
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
    TweenNode* n = Find();
    if (!n || !engine_->impl_->CanBuild(index_) || !(seconds > 0) || !std::isfinite(seconds)) return *this;
    for (SeqItem& item : n->x().items) {
        item.start += seconds;
        // Recomputed from the new start, so end and start + length agree exactly, without separate
        // rounding.
        item.end = item.start + item.length;
    }
    // Parts at 0 and 1 in a 3-second sequence, shifted by 0.5, sit at 0.5 and 1.5 with duration
    // 3.5. lastStart moves along so that Join still lines up.
    n->duration += seconds;
    n->lastStart += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) {
    TweenNode* n = Find();
    if (!n) return *this;
    // Due at the current end: after 2 seconds of parts, the callback sits at 2.
    engine_->impl_->AddCallback(index_, n->duration, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> fn) {
    TweenNode* n = Find();
    if (!n) return *this;
    // The caller gives the place, so callbacks need not be added in time order.
    engine_->impl_->AddCallback(index_, time, std::move(fn));
    return *this;
}

}  // namespace hf
