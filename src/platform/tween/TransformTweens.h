#pragma once
// Tweens of a transform, on the running engine's tween engine. Each is targeted at the transform
// (so TweenEngine::Kill(&transform) stops it) and linked to its object (destroyed object: killed).
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace hf {

Tween MoveTo(Transform& t, Vec3 worldEnd, float duration);
Tween LocalMoveTo(Transform& t, Vec3 localEnd, float duration);
Tween ScaleTo(Transform& t, Vec3 localEnd, float duration);
Tween RotateTo(Transform& t, Quat worldEnd, float duration);
/// Swings the local scale by `punch` and back to where it was.
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
/// Over `duration`, x and z move linearly from the start to the target's current position and y
/// follows an arc of height `strength` peaking half-way. A destroyed target: the last known position.
Tween JumpTo(Transform& t, Transform& target, float strength, float duration);
/// The same towards a fixed world point.
Tween JumpTo(Transform& t, Vec3 worldEnd, float strength, float duration);

}  // namespace hf
