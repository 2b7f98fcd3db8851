#pragma once
// Moves its object along a Spline at a speed in world units per second of scaled game time (in
// Update), placing it on the path and, if faceDirection, turning it to face the way it travels.
// The path position is a fraction 0..1 of the spline's length; the follower stops at either end.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/spline/Spline.h"

namespace hf {

enum class SplineDirection : uint8_t { Forward, Backward };

class SplineFollower : public Component {
public:
    /// The path. While empty (or destroyed) the follower does nothing.
    Ref<Spline> spline;
    /// World units per second of scaled time; the distance covered per second is
    /// speed * speedMultiplier. A negative product travels against `direction`.
    float speed = 1;
    /// Factor on `speed` that game code may set (game speed, slow effects); 1 is neutral.
    float speedMultiplier = 1;
    /// Forward: from fraction 0 towards 1. Backward: from 1 towards 0.
    SplineDirection direction = SplineDirection::Forward;
    /// Where the follower is put when it starts (before its first Update); later, use SetPercent.
    double startFraction = 0;
    /// Off: the follower keeps its place on the path and does not move the object.
    bool follow = true;
    /// Turn the object to face along the path in the direction of travel.
    bool faceDirection = true;

    /// Raised once each time the follower arrives at fraction 0 while travelling backwards, and at
    /// fraction 1 while travelling forwards. Leaving that end arms it again.
    Signal<> onBeginReached;
    Signal<> onEndReached;

    /// Current fraction, 0..1.
    double GetPercent() const { return percent_; }
    /// Moves the follower (and its object) to `fraction` (clamped) at once, whether following or not.
    /// Raises no end event by itself.
    void SetPercent(double fraction);
    /// Path position and forward direction of the path (first point towards last) at the current fraction.
    Vec3 CurrentPosition() const;
    Vec3 CurrentForward() const;

    void Start() override;
    void Update() override;

private:
    /// +1 or -1: the way the follower currently travels along the fraction, 0 when it stands still.
    int TravelSign() const;
    void Apply(Spline& s);
    void Rearm();

    double percent_ = 0;
    bool beginNotified_ = false;
    bool endNotified_ = false;
};

}  // namespace hf
