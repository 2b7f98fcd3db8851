#pragma once
// A villager roaming the walkable ground: every roamInterval seconds (plus up to 2 s of its own) it
// picks a random point within roamRadius, walks to the nearest walkable point to it and sets the
// animator's "IsWalking" while on the way.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace hf {
class Animator;
}
class WalkableGround;

class VillagePeople : public hf::Component {
public:
    float roamRadius = 5;
    float roamInterval = 7.5f;  ///< seconds of game time
    /// Walking speed, world units per second.
    float speed = 1.1f;
    /// Found in the scene when left empty.
    hf::Ref<WalkableGround> ground;

    /// Distance left to the destination; 0 without one.
    float RemainingDistance() const;
    std::optional<hf::Vec3> destination() const { return destination_; }

    void Start() override;
    void FixedUpdate() override;

private:
    void ChooseDestination();

    hf::Ref<hf::Animator> animator_;
    std::optional<hf::Vec3> destination_;
};
