/*
 * Multiplies a small turn onto the local rotation, unless axis is practically zero.
 */
#include "game/ui/Rotator.h"

#include "platform/engine/Engine.h"

void Rotator::FixedUpdate() {
    if (axis.SqrLength() < 1e-12f) return;
    hf::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() * hf::Quat::AngleAxis(speed * time().fixedDeltaTime, axis));
}
