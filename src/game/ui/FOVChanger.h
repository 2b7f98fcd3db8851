#pragma once
// Fits a camera made for a reference aspect to the screen, at start: the vertical field of view
// F (degrees) becomes atan(tan(F/2 in radians) / (width / height)) x 1.35, in degrees. The camera
// lens lives on hf::Camera (virtual cameras carry only a pose), so this adjusts the Camera on its
// object.
#include "platform/core/Component.h"

class FOVChanger : public hf::Component {
public:
    /// The adjusted field of view for `fovDegrees` on a screen of that aspect (width / height).
    static float AdjustedFieldOfView(float fovDegrees, float aspect);

    void Start() override;
};
