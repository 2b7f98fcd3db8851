#pragma once
// A placed view that the CameraBrain can drive the camera to. Without a follow target it stays
// where its object is; with one, the brain moves its object to the target's position plus
// `followOffset` (world space), closing the gap with `damping`. With a look-at target it turns to
// face it, else it keeps its object's rotation. Among the enabled virtual cameras the brain shows
// the one of highest priority; ties go to the one enabled last.
//
// Shake: `noiseGain` scales `noise` (0 = still); the brain adds it on top of the pose it shows.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace hf {

class VirtualCamera : public Component {
public:
    /// What a noise gain of 1 does.
    struct NoiseProfile {
        float positionAmplitude = 0.1f;  ///< world units
        float rotationAmplitude = 1.0f;  ///< degrees about each axis
        float frequency = 8;             ///< Hz
    };

    int priority = 10;
    Ref<GameObject> follow;
    Ref<GameObject> lookAt;
    Vec3 followOffset{0, 0, 0};
    /// Seconds for the follow gap to shrink to about a third (exponential); 0 follows exactly.
    float damping = 0;
    float noiseGain = 0;           ///< amplitude gain, >= 0
    float noiseFrequencyGain = 1;  ///< multiplies the profile's frequency
    NoiseProfile noise;

    /// Enabled virtual cameras, in the order they were enabled (main thread, one engine at a time).
    static const std::vector<Ref<VirtualCamera>>& Enabled();
    /// The highest-priority enabled virtual camera, the latest enabled among equals; null when none.
    static VirtualCamera* Pick();
    /// Grows with every enabling: later means more recent.
    uint64_t enableOrder() const { return enableOrder_; }

    /// Called by the brain while this camera is shown: moves and turns the object toward its targets.
    /// `snap` skips damping (the first frame it is shown).
    void UpdatePose(float dt, bool snap);

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enableOrder_ = 0;
};

}  // namespace hf
