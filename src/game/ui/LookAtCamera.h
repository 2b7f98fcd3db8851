#pragma once
// Billboard: after all updates of every frame the object faces the way the main camera (taken at
// start) faces.
#include "platform/camera/Camera.h"
#include "platform/core/Component.h"

class LookAtCamera : public hf::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    hf::Ref<hf::Camera> camera_;
};
