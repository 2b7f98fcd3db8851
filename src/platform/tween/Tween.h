#pragma once
// The tween engine: value tweens, sequences, delayed calls and the punch, shake and jump effects.
//
// One `TweenEngine` per game; the engine's frame calls `Update` once, after the updates and invokes
// and before the late updates. Everything runs on the main thread.
//
// Callers hold small handles (`Tween`, `Sequence`) that are checked against a generation: a handle
// reads as inactive once its tween has ended or been killed, so holding one never dangles. Every
// handle operation on an inactive handle is a silent no-op. The engine must outlive the calls made
// through its handles.
//
// Times are in seconds. A tween advances by `dt · engine time scale · its own time scale`, where dt
// is the frame's scaled delta, or its unscaled delta for tweens set to unscaled update.
//
// Callbacks may create and kill tweens (including the running one) from inside `Update`: a killed
// tween stops at once, a created one starts advancing on the next `Update`.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Ease.h"

namespace hf {

class TweenEngine;
class Tween;
class Sequence;
struct TweenHot;
struct TweenCold;

enum class LoopType : uint8_t {
    Restart,      // every loop runs start -> end
    Yoyo,         // odd loops run back end -> start
    Incremental,  // every loop continues from where the last ended (value tweens; sequences restart)
};

namespace detail {

enum class ValueType : uint8_t { Float, Int, Vec2, Vec3, Color, Quat };
enum class EffectKind : uint8_t { Punch, Shake, Jump };

/// How a tweenable type packs into up to four floats.
template <class T>
struct ValueTraits;
template <>
struct ValueTraits<float> {
    static constexpr ValueType kType = ValueType::Float;
    static void Pack(float v, float* o) { o[0] = v; }
    static float Unpack(const float* i) { return i[0]; }
};
template <>
struct ValueTraits<int> {  // tweened as a float, rounded to the nearest integer on every write
    static constexpr ValueType kType = ValueType::Int;
    static void Pack(int v, float* o) { o[0] = static_cast<float>(v); }
    static int Unpack(const float* i) { return static_cast<int>(std::lround(i[0])); }
};
template <>
struct ValueTraits<Vec2> {
    static constexpr ValueType kType = ValueType::Vec2;
    static void Pack(Vec2 v, float* o) { o[0] = v.x, o[1] = v.y; }
    static Vec2 Unpack(const float* i) { return {i[0], i[1]}; }
};
template <>
struct ValueTraits<Vec3> {
    static constexpr ValueType kType = ValueType::Vec3;
    static void Pack(Vec3 v, float* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z; }
    static Vec3 Unpack(const float* i) { return {i[0], i[1], i[2]}; }
};
template <>
struct ValueTraits<Color> {
    static constexpr ValueType kType = ValueType::Color;
    static void Pack(Color v, float* o) { o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a; }
    static Color Unpack(const float* i) { return {i[0], i[1], i[2], i[3]}; }
};
template <>
struct ValueTraits<Quat> {  // interpolated by spherical interpolation
    static constexpr ValueType kType = ValueType::Quat;
    static void Pack(Quat v, float* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z, o[3] = v.w; }
    static Quat Unpack(const float* i) { return {i[0], i[1], i[2], i[3]}; }
};

template <class T>
concept Tweenable = requires {
    ValueTraits<T>::kType;
};

using RawGetter = std::function<void(float* out)>;
using RawSetter = std::function<void(const float* in)>;

template <class T, class G>
RawGetter WrapGetter(G getter) {
    return [g = std::move(getter)](float* out) { ValueTraits<T>::Pack(static_cast<T>(g()), out); };
}
template <class T, class S>
RawSetter WrapSetter(S setter) {
    return [s = std::move(setter)](const float* in) { s(ValueTraits<T>::Unpack(in)); };
}

}  // namespace detail

/// Operations shared by tween and sequence handles. Setters return the handle, so calls chain:
/// `engine.To(&x, 10.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(fn)`.
/// Settings are meant to be made before the tween's first update; the ones marked so may change
/// while it runs.
template <class Self>
class BasicTween {
public:
    BasicTween() = default;

    /// True until the tween is killed (a completed tween with auto-kill off stays active).
    bool IsActive() const;
    /// Active, not paused and not yet complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// True for a tween or sequence nested inside a sequence (it cannot be controlled on its own).
    bool IsNested() const;
    /// Seconds played since the start, delay excluded, all loops included.
    float Elapsed() const;
    /// Seconds of one loop, delay excluded (a sequence's is computed from its contents).
    float Duration() const;
    /// Delay plus all loops; infinity for infinite loops.
    float FullDuration() const;
    int CompletedLoops() const;
    float TimeScale() const;

    // Control. On a nested tween these log and do nothing: control its sequence instead.
    void Pause();
    void Play();
    /// Back to the start (values reset to their start, delay included) and playing.
    void Restart();
    /// Jumps to the end, firing the callbacks it passes and OnComplete; an infinitely looping tween
    /// ends with its current loop.
    void Complete();
    /// Ends the tween at once (after completing it when `complete`); OnKill fires.
    void Kill(bool complete = false);

    Self SetDelay(float seconds);
    /// `count` loops (1 = play once, -1 = forever; 0 counts as 1).
    Self SetLoops(int count, LoopType type = LoopType::Restart);
    Self SetEase(Ease ease);
    Self SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    /// An authored curve evaluated at progress 0..1 (copied).
    Self SetEase(const Curve& curve);
    /// Multiplies this tween's delta (>= 0; may change while running).
    Self SetTimeScale(float scale);
    /// Advance by the unscaled delta instead of the scaled one (ignored inside a sequence).
    Self SetUnscaled(bool unscaled = true);
    /// Pointer used by `TweenEngine::Kill(target)`; never dereferenced.
    Self SetTarget(const void* target);
    /// The tween is killed (OnKill fires) at the first update where the object is gone.
    Self SetLink(ObjectHandle object);
    /// Kill on completion (default true). Turn off to keep a tween for `Restart`.
    Self SetAutoKill(bool autoKill);

    Self OnStart(std::function<void()> fn);         // first advance past the delay (each restart)
    Self OnUpdate(std::function<void()> fn);        // after every advance, values written
    Self OnStepComplete(std::function<void()> fn);  // end of every loop
    Self OnComplete(std::function<void()> fn);      // end of the last loop, or Complete()
    Self OnKill(std::function<void()> fn);          // killed for any reason (not for nested tweens)

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const BasicTween&, const BasicTween&) = default;

protected:
    friend class TweenEngine;
    friend class Tween;
    friend class Sequence;
    BasicTween(TweenEngine* engine, uint32_t index, uint32_t generation)
        : engine_(engine), index_(index), generation_(generation) {}
    Self& self() { return static_cast<Self&>(*this); }
    /// The live node behind this handle (its hot part), or nullptr.
    TweenHot* Find() const;
    /// The node's cold part; only once Find() has found it.
    TweenCold& Cold() const;

    TweenEngine* engine_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

/// Handle to a value tween, delayed call, effect or (converted) sequence.
class Tween : public BasicTween<Tween> {
public:
    Tween() = default;
    Tween(const Sequence& sequence);  // implicit: any sequence is a tween

    /// End value counts from the start value (start + end; for a rotation, start · end).
    Tween SetRelative(bool relative = true);
    /// Round every written value to the nearest integer.
    Tween SetSnapping(bool snapping = true);

private:
    friend class TweenEngine;
    Tween(TweenEngine* engine, uint32_t index, uint32_t generation) : BasicTween(engine, index, generation) {}
};

/// Handle to a sequence: a timeline of tweens and callbacks. Build it before its first update.
/// Added tweens must be fresh (never updated, not nested) and become owned by the sequence: their
/// delay is part of their slot, their own time scale, unscaled flag, auto-kill and OnKill are
/// ignored, and infinite loops run once. Callbacks fire exactly once each time the playhead passes
/// them, in time order, even when one large delta crosses several. A restarting loop first puts
/// every part back to its start value; a yoyo loop plays the timeline backwards (the parts'
/// OnStart and OnComplete fire on forward passes only). A sequence's ease reshapes its timeline.
class Sequence : public BasicTween<Sequence> {
public:
    Sequence() = default;

    /// At the end of the sequence so far.
    Sequence Append(const Tween& tween);
    /// At the same time as the last tween added.
    Sequence Join(const Tween& tween);
    /// At `time` seconds from the sequence's start.
    Sequence Insert(float time, const Tween& tween);
    Sequence AppendInterval(float seconds);
    /// Shifts everything added so far by `seconds`.
    Sequence PrependInterval(float seconds);
    Sequence AppendCallback(std::function<void()> fn);
    Sequence InsertCallback(float time, std::function<void()> fn);

private:
    friend class TweenEngine;
    Sequence(TweenEngine* engine, uint32_t index, uint32_t generation)
        : BasicTween(engine, index, generation) {}
};

class TweenEngine {
public:
    TweenEngine();
    /// Drops every tween without firing callbacks.
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    /// Advances every running tween once (seconds of this frame, scaled and unscaled).
    void Update(float scaledDt, float unscaledDt);

    /// Global time scale for every tween, scaled or unscaled (>= 0; 0 freezes them).
    void SetTimeScale(float scale);
    float TimeScale() const;
    /// Ease of tweens created from now on (default OutQuad). Sequences, delayed calls and the
    /// punch, shake and jump effects are linear unless set otherwise.
    void SetDefaultEase(Ease ease);

    /// Kills every tween and sequence (completing each first when `complete`). Returns how many.
    int KillAll(bool complete = false);
    /// Kills every tween and sequence whose target is `target`, including sequences holding a
    /// tween with that target (a sequence cannot go on without one of its parts). Returns how many.
    int Kill(const void* target, bool complete = false);
    /// Live tweens and sequences, not counting those nested in a sequence.
    int ActiveCount() const;
    /// Tween slots the engine has allocated (grows only when more tweens live at once than ever).
    size_t Capacity() const;

    /// Tweens the value `value` points at (float, int, Vec2, Vec3, Color or Quat) from its current
    /// value, read when the tween starts (after its delay), to `end` over `duration` seconds. The
    /// pointer also becomes the tween's target. An int is tweened as a float and rounded on write.
    template <detail::Tweenable T>
    Tween To(T* value, std::type_identity_t<T> end, float duration);
    /// Getter/setter tween; the type follows `end`.
    template <detail::Tweenable T, class G, class S>
    requires std::invocable<G&> && std::invocable<S&, T> Tween To(G getter, S setter, T end, float duration);

    /// From `from` to the current value. The current value is read, and `from` written, on the
    /// tween's first update even while its delay runs (for a nested tween: its sequence's first).
    template <detail::Tweenable T>
    Tween From(T* value, std::type_identity_t<T> from, float duration);
    template <detail::Tweenable T, class G, class S>
    requires std::invocable<G&> && std::invocable<S&, T> Tween From(G getter, S setter, T from,
                                                                    float duration);

    /// A value from `from` to `to` handed to `onValue` on every update.
    Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    /// Calls `fn` once `delay` seconds have passed (unscaled time unless told otherwise).
    Tween DelayedCall(float delay, std::function<void()> fn, bool unscaled = true);

    /// Oscillates the value around its start, first towards start + `punch`, and returns to the
    /// start. `vibrato`: swings per second (at least one); `elasticity` 0..1: how far each swing
    /// back goes past the start, relative to the swing out. Amplitude decays linearly.
    Tween Punch(Vec3* value, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    template <class G, class S>
    requires std::invocable<G&> && std::invocable<S&, Vec3> Tween Punch(G getter, S setter, Vec3 punch,
                                                                        float duration, int vibrato = 10,
                                                                        float elasticity = 1);

    /// Random offsets around the start, up to `strength` per axis, decaying to the start.
    /// `vibrato`: new offsets per second; `randomness` 0..180 degrees: 0 alternates along one
    /// axis, 180 picks any direction. Deterministic for the same order of calls.
    Tween Shake(Vec3* value, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
    template <class G, class S>
    requires std::invocable<G&> && std::invocable<S&, Vec3> Tween Shake(G getter, S setter, float duration,
                                                                        Vec3 strength, int vibrato = 10,
                                                                        float randomness = 90);

    /// Jumps from the start to `target` (a Vec3, or a callable returning the moving target's
    /// current position): with eased progress t, x and z = start + (target − start)·t and
    /// y = start.y + (target.y − start.y)·t + strength·(1 − (2·|0.5 − u|)²), u the progress within
    /// the current jump of `jumps`, so each jump arcs `strength` high.
    template <class E>
    Tween Jump(Vec3* value, E target, float strength, float duration, int jumps = 1);
    template <class G, class S, class E>
    requires std::invocable<G&> && std::invocable<S&, Vec3> Tween Jump(G getter, S setter, E target,
                                                                       float strength, float duration,
                                                                       int jumps = 1);

    /// An empty sequence.
    hf::Sequence NewSequence();

private:
    template <class>
    friend class BasicTween;
    friend class Tween;
    friend class hf::Sequence;

    struct ValueSpec {
        detail::ValueType type = detail::ValueType::Float;
        void* pointer = nullptr;
        detail::RawGetter getter;
        detail::RawSetter setter;
        float given[4] = {0, 0, 0, 0};
        float duration = 0;
        bool from = false;
    };
    struct EffectSpec {
        detail::EffectKind effect = detail::EffectKind::Punch;
        void* pointer = nullptr;  // a Vec3
        detail::RawGetter getter;
        detail::RawSetter setter;
        std::function<Vec3()> movingTarget;
        Vec3 vector;  // punch, shake strength or jump target
        float duration = 0;
        float strength = 0;
        int count = 0;     // vibrato or jumps
        float factor = 0;  // elasticity or randomness
    };
    template <detail::Tweenable T>
    static ValueSpec Given(T value, float duration, bool from) {
        ValueSpec spec;
        spec.type = detail::ValueTraits<T>::kType;
        detail::ValueTraits<T>::Pack(value, spec.given);
        spec.duration = duration;
        spec.from = from;
        return spec;
    }
    Tween MakeValue(ValueSpec spec);
    Tween MakeEffect(EffectSpec spec);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// ---- templates ----------------------------------------------------------------------------

template <detail::Tweenable T>
Tween TweenEngine::To(T* value, std::type_identity_t<T> end, float duration) {
    ValueSpec spec = Given<T>(end, duration, false);
    spec.pointer = value;
    return MakeValue(std::move(spec));
}

template <detail::Tweenable T>
Tween TweenEngine::From(T* value, std::type_identity_t<T> from, float duration) {
    ValueSpec spec = Given<T>(from, duration, true);
    spec.pointer = value;
    return MakeValue(std::move(spec));
}

template <detail::Tweenable T, class G, class S>
requires std::invocable<G&> && std::invocable<S&, T> Tween TweenEngine::To(G getter, S setter, T end,
                                                                           float duration) {
    ValueSpec spec = Given<T>(end, duration, false);
    spec.getter = detail::WrapGetter<T>(std::move(getter));
    spec.setter = detail::WrapSetter<T>(std::move(setter));
    return MakeValue(std::move(spec));
}

template <detail::Tweenable T, class G, class S>
requires std::invocable<G&> && std::invocable<S&, T> Tween TweenEngine::From(G getter, S setter, T from,
                                                                             float duration) {
    ValueSpec spec = Given<T>(from, duration, true);
    spec.getter = detail::WrapGetter<T>(std::move(getter));
    spec.setter = detail::WrapSetter<T>(std::move(setter));
    return MakeValue(std::move(spec));
}

template <class G, class S>
requires std::invocable<G&> && std::invocable<S&, Vec3> Tween TweenEngine::Punch(G getter, S setter,
                                                                                 Vec3 punch, float duration,
                                                                                 int vibrato,
                                                                                 float elasticity) {
    EffectSpec spec;
    spec.effect = detail::EffectKind::Punch;
    spec.getter = detail::WrapGetter<Vec3>(std::move(getter));
    spec.setter = detail::WrapSetter<Vec3>(std::move(setter));
    spec.vector = punch;
    spec.duration = duration;
    spec.count = vibrato;
    spec.factor = elasticity;
    return MakeEffect(std::move(spec));
}

template <class G, class S>
requires std::invocable<G&> && std::invocable<S&, Vec3> Tween TweenEngine::Shake(G getter, S setter,
                                                                                 float duration,
                                                                                 Vec3 strength, int vibrato,
                                                                                 float randomness) {
    EffectSpec spec;
    spec.effect = detail::EffectKind::Shake;
    spec.getter = detail::WrapGetter<Vec3>(std::move(getter));
    spec.setter = detail::WrapSetter<Vec3>(std::move(setter));
    spec.vector = strength;
    spec.duration = duration;
    spec.count = vibrato;
    spec.factor = randomness;
    return MakeEffect(std::move(spec));
}

template <class E>
Tween TweenEngine::Jump(Vec3* value, E target, float strength, float duration, int jumps) {
    EffectSpec spec;
    spec.effect = detail::EffectKind::Jump;
    spec.pointer = value;
    if constexpr (std::is_invocable_r_v<Vec3, E&>)
        spec.movingTarget = std::move(target);
    else
        spec.vector = target;
    spec.strength = strength;
    spec.duration = duration;
    spec.count = jumps;
    return MakeEffect(std::move(spec));
}

template <class G, class S, class E>
requires std::invocable<G&> && std::invocable<S&, Vec3> Tween TweenEngine::Jump(G getter, S setter, E target,
                                                                                float strength,
                                                                                float duration, int jumps) {
    EffectSpec spec;
    spec.effect = detail::EffectKind::Jump;
    spec.getter = detail::WrapGetter<Vec3>(std::move(getter));
    spec.setter = detail::WrapSetter<Vec3>(std::move(setter));
    if constexpr (std::is_invocable_r_v<Vec3, E&>)
        spec.movingTarget = std::move(target);
    else
        spec.vector = target;
    spec.strength = strength;
    spec.duration = duration;
    spec.count = jumps;
    return MakeEffect(std::move(spec));
}

}  // namespace hf
