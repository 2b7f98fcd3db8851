/*
 * Alternates between picking a destination on a timer and walking to it in fixed steps. The two
 * halves share destination_: ChooseDestination fills it, FixedUpdate moves towards it and empties
 * it on arrival, and the walking animation follows both changes.
 */
#include "game/village/VillagePeople.h"

#include <cmath>

#include "game/village/WalkableGround.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"

namespace {
constexpr float kArrived = 0.1f;
}

void VillagePeople::Start() {
    animator_ = gameObject().GetComponent<hf::Animator>();
    if (!ground) ground = engine().FindObjectOfType<WalkableGround>();
    // The random share keeps villagers from all setting off together: 7.5 becomes a value from 7.5
    // to 9.5. It must be added before the timer below reads the interval.
    roamInterval += engine().random().Range(0.0f, 2.0f);
    ChooseDestination();
    InvokeRepeating([this] { ChooseDestination(); }, roamInterval, roamInterval);
}

void VillagePeople::ChooseDestination() {
    WalkableGround* g = ground.get();
    if (!g) return;
    // Only x and z of the random offset are used; the height stays the villager's own.
    const hf::Vec3 wish = transform().position() + engine().random().InsideUnitSphere() * roamRadius;
    auto point = g->NearestPoint({wish.x, transform().position().y, wish.z}, roamRadius);
    if (!point) return;
    destination_ = point;
    if (hf::Animator* a = animator_.get()) a->SetBool("IsWalking", true);
}

float VillagePeople::RemainingDistance() const {
    if (!destination_) return 0;
    const hf::Vec3 p = transform().position();
    // Measured on the ground plane, so a height difference cannot prevent arrival.
    return std::hypot(destination_->x - p.x, destination_->z - p.z);
}

void VillagePeople::FixedUpdate() {
    if (!destination_) return;
    const float left = RemainingDistance();
    if (left < kArrived) {
        destination_.reset();
        if (hf::Animator* a = animator_.get()) a->SetBool("IsWalking", false);
        return;
    }
    const hf::Vec3 p = transform().position();
    // Never longer than the distance left, so a fast villager lands on the point instead of
    // swinging around it.
    const float step = std::min(left, speed * engine().time().fixedDeltaTime);
    // Dividing by left is possible because distances under kArrived returned above. The zero y
    // keeps the villager level and upright.
    const hf::Vec3 dir{(destination_->x - p.x) / left, 0, (destination_->z - p.z) / left};
    transform().SetPosition(p + dir * step);
    transform().SetRotation(hf::Quat::LookRotation(dir, hf::Vec3::Up()));
}
