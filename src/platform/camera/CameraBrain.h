#pragma once
// Sits on the object of the real Camera and, every LateUpdate (after the targets have moved),
// drives that object's transform to the pose of the live virtual camera: the enabled one of
// highest priority, the latest enabled among equals. When the live one changes, the pose blends
// from where the camera was to the new one over `blendTime` seconds with an ease in-out (no blend
// when there was no live camera before, or blendTime is 0). With no enabled virtual camera the
// camera stays where it is. The live camera's noise is added on top, a smooth deterministic shake
// that depends only on the brain's time and `noiseSeed`.
#include <cstdint>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace hf {

class CameraBrain : public Component {
public:
    float blendTime = 1;  ///< seconds
    bool ignoreTimeScale = false;
    uint32_t noiseSeed = 1;

    /// The virtual camera shown (or being blended to), or null.
    VirtualCamera* liveCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    /// 0..1 through the current blend; 1 when not blending.
    float blendProgress() const;

    void LateUpdate() override;

private:
    Ref<VirtualCamera> live_;
    bool hadLive_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0;
    Vec3 fromPosition_;
    Quat fromRotation_;
    Vec3 shownPosition_;  // the last pose shown, without noise
    Quat shownRotation_;
    bool shown_ = false;
    double noiseTime_ = 0;
};

}  // namespace hf
