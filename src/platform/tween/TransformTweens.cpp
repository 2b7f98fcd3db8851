/*
 * Builds tweens that drive a transform's position, rotation or scale through getter and setter
 * lambdas. Each builder wraps the object in an Access, copies it into the lambdas, hands them to
 * the current engine and passes the new tween through Finish, which sets its target and link. The
 * lambdas look the transform up again on each call: when the object is gone the getter returns a
 * default value and the setter does nothing. The builders write nothing to the transform
 * themselves; that happens when the engine runs the tween.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace hf {
namespace {

// Looked up on each call, so a tween belongs to the engine that is current when it is built.
TweenEngine& Tweens() { return Engine::Current().tweens(); }

// Reads and writes go through a Ref: a tween outliving its object must not touch it.
struct Access {
    Ref<GameObject> go;
    // Use the result only within the call that asked for it; the object may be gone by the next
    // update.
    Transform* get() const { return go ? &go->transform() : nullptr; }
};

// The target is the transform's address, so a later Kill must pass that same pointer. The link
// uses the object's handle instead.
Tween Finish(Tween tween, Transform& t) { return tween.SetTarget(&t).SetLink(t.gameObject().handle()); }

}  // namespace

Tween MoveTo(Transform& t, Vec3 worldEnd, float duration) {
    Access a{&t.gameObject()};
    // The lambdas hold copies of a, because they outlive this call and a captured reference to it
    // would dangle.
    return Finish(Tweens().To([a] { return a.get() ? a.get()->position() : Vec3{}; },
                              [a](Vec3 v) { if (auto* x = a.get()) x->SetPosition(v); }, worldEnd, duration),
                  t);
}

// Works in the parent's space, so the object keeps following a moving parent while it tweens.
Tween LocalMoveTo(Transform& t, Vec3 localEnd, float duration) {
    Access a{&t.gameObject()};
    return Finish(Tweens().To([a] { return a.get() ? a.get()->localPosition() : Vec3{}; },
                              [a](Vec3 v) { if (auto* x = a.get()) x->SetLocalPosition(v); }, localEnd, duration),
                  t);
}

Tween ScaleTo(Transform& t, Vec3 localEnd, float duration) {
    Access a{&t.gameObject()};
    return Finish(Tweens().To([a] { return a.get() ? a.get()->localScale() : Vec3{}; },
                              [a](Vec3 v) { if (auto* x = a.get()) x->SetLocalScale(v); }, localEnd, duration),
                  t);
}

// The value type comes from worldEnd, so a Quat here selects spherical interpolation.
Tween RotateTo(Transform& t, Quat worldEnd, float duration) {
    Access a{&t.gameObject()};
    return Finish(Tweens().To([a] { return a.get() ? a.get()->rotation() : Quat{}; },
                              [a](Quat q) { if (auto* x = a.get()) x->SetRotation(q); }, worldEnd, duration),
                  t);
}

// The punch is an offset in local scale, not an end value: from scale 1, a punch of 0.2 swings
// first towards 1.2.
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    Access a{&t.gameObject()};
    return Finish(Tweens().Punch([a] { return a.get() ? a.get()->localScale() : Vec3{}; },
                                 [a](Vec3 v) { if (auto* x = a.get()) x->SetLocalScale(v); }, punch, duration,
                                 vibrato, elasticity),
                  t);
}

Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    Access a{&t.gameObject()};
    return Finish(Tweens().Punch([a] { return a.get() ? a.get()->localPosition() : Vec3{}; },
                                 [a](Vec3 v) { if (auto* x = a.get()) x->SetLocalPosition(v); }, punch, duration,
                                 vibrato, elasticity),
                  t);
}

// Shakes the local position, so the offsets add to any movement of the parent. Duration comes
// before strength here, unlike in the punch builders.
Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness) {
    Access a{&t.gameObject()};
    return Finish(Tweens().Shake([a] { return a.get() ? a.get()->localPosition() : Vec3{}; },
                                 [a](Vec3 v) { if (auto* x = a.get()) x->SetLocalPosition(v); }, duration, strength,
                                 vibrato, randomness),
                  t);
}

Tween JumpTo(Transform& t, Transform& target, float strength, float duration) {
    Access a{&t.gameObject()};
    Access b{&target.gameObject()};
    // std::function may copy the lambda, so the last position sits in a shared cell that the
    // copies have in common. It starts as the target's position now, which gives the jump an end
    // even if the target goes before the first read.
    auto last = std::make_shared<Vec3>(target.position());
    // Only the jumping object is linked, so the tween goes on when the target is destroyed. A
    // target seen at x = 5, then at 8, and then destroyed keeps yielding 8.
    return Finish(Tweens().Jump([a] { return a.get() ? a.get()->position() : Vec3{}; },
                                [a](Vec3 v) { if (auto* x = a.get()) x->SetPosition(v); },
                                [b, last] {
                                    if (auto* x = b.get()) *last = x->position();
                                    return *last;
                                },
                                strength, duration),
                  t);
}

Tween JumpTo(Transform& t, Vec3 worldEnd, float strength, float duration) {
    Access a{&t.gameObject()};
    // A plain Vec3 is not callable, so Jump stores it as a fixed end instead of a moving target.
    return Finish(Tweens().Jump([a] { return a.get() ? a.get()->position() : Vec3{}; },
                                [a](Vec3 v) { if (auto* x = a.get()) x->SetPosition(v); }, worldEnd, strength,
                                duration),
                  t);
}

}  // namespace hf
