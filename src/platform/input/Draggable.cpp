/*
 * Glides an object that is not held back to its home point, framerate-independently.
 */
#include "platform/input/Draggable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace hf {

void Draggable::SetHome(Vec3 world) {
    home_ = world;
    homeSet_ = true;
}

void Draggable::Start() {
    if (!homeSet_) SetHome(transform().position());
}

void Draggable::Update() {
    if (held_ || !snapBack) return;
    Vec3 p = transform().position();
    if (p == home_) return;
    // With damping 10 and a step of 0.1 s, k is about 0.63; a negative damping counts as 0, so
    // nothing moves.
    float k = 1 - std::exp(-std::max(0.0f, damping) * time().unscaledDeltaTime);
    Vec3 next = Lerp(p, home_, k);
    if ((next - home_).SqrLength() < 1e-8f) next = home_;
    transform().SetPosition(next);
}

void Draggable::OnDisable() {
    held_ = false;
}

}  // namespace hf
