#pragma once
// Bobbing: the object moves from its start position by valuePositionY along one axis and back,
// forever, each leg timeAnimation seconds shaped by `curve` (clamped to 0..1). The first two legs
// wait a random delay in [0, 0.3] s first (so neighbours do not bob in step); later ones do not.
// Scaled game time; stops when disabled and starts a new leg from where it is when enabled.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/tween/Curve.h"

class UpDownAnimation : public hf::Component {
public:
    enum class Axes { x = 0, y = 1, z = 2 };

    /// Per-object settings (set by content before the object wakes).
    float timeAnimation = 0.5f;
    hf::Curve curve;
    float valuePositionY = 0;
    Axes axes = Axes::y;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float delay() const { return delay_; }
    hf::Vec3 startPos() const { return startPos_; }

private:
    void StartLeg();
    hf::Routine Leg(hf::Vec3 target, float delay, float time, hf::Curve curve);

    hf::Vec3 _toThis;
    float delay_ = 0;
    hf::Vec3 startPos_;
};
