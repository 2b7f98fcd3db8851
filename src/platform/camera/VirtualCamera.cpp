/*
 * Enabled virtual cameras sit in a shared registry, each stamped with a rising number that settles
 * ties in priority. The pose update first moves the object toward its follow target and then turns
 * it from the new position, so the aim fits where the camera ends up.
 */
#include "platform/camera/VirtualCamera.h"

#include <cmath>

namespace hf {

namespace {
std::vector<Ref<VirtualCamera>>& Registry() {
    static std::vector<Ref<VirtualCamera>> cameras;
    return cameras;
}
uint64_t NextOrder() {
    static uint64_t order = 0;
    return ++order;
}
}  // namespace

const std::vector<Ref<VirtualCamera>>& VirtualCamera::Enabled() { return Registry(); }

VirtualCamera* VirtualCamera::Pick() {
    VirtualCamera* best = nullptr;
    for (auto& ref : Registry()) {
        VirtualCamera* v = ref.get();
        if (!v) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->enableOrder_ > best->enableOrder_))
            best = v;
    }
    return best;
}

void VirtualCamera::OnEnable() {
    // Enabling again takes a fresh number, so the camera then wins ties against those enabled
    // earlier.
    enableOrder_ = NextOrder();
    Registry().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<VirtualCamera>& v) { return !v || v.get() == this; });
}

void VirtualCamera::UpdatePose(float dt, bool snap) {
    Transform& t = transform();
    if (GameObject* target = follow.get()) {
        Vec3 goal = target->transform().position() + followOffset;
        if (snap || damping <= 0) {
            t.SetPosition(goal);
        } else {
            // The exponential makes the result independent of frame rate for a still target: with
            // damping 0.5, one step of 0.5 s or two of 0.25 s both leave about 37% of the gap.
            float k = 1 - std::exp(-std::max(0.0f, dt) / damping);
            t.SetPosition(Lerp(t.position(), goal, k));
        }
    }
    if (GameObject* target = lookAt.get()) {
        Vec3 to = target->transform().position() - t.position();
        // With the target at the camera's own position there is no direction to face, so the
        // rotation stays.
        if (to.SqrLength() > 1e-10f) t.SetRotation(Quat::LookRotation(to));
    }
}

}  // namespace hf
