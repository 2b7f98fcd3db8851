#pragma once
// Descriptor of one camera view: its name, its virtual camera, whether it starts live, its priority
// (given to the virtual camera) and the payload-less bus events that switch it on and off.
// CameraManager collects the descriptors of the scene and wires them.
#include <string>
#include <vector>

#include "game/framework/Events.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"

namespace ZarnokGame::CameraSystem {

class CameraObject : public hf::Component {
public:
    /// Name used by CameraManager; empty or blank: the scene object's own name (set at creation).
    std::string name;
    /// The view's virtual camera; empty: the first one at or below this object (set at creation).
    hf::Ref<hf::VirtualCamera> camera;
    bool shouldStartActive = false;
    /// Becomes the virtual camera's priority: the camera shows the enabled view of highest priority.
    int priority = 10;
    std::vector<ZarnokGame::EventSystem::EventName<>> eventNamesToActivate;
    std::vector<ZarnokGame::EventSystem::EventName<>> eventNamesToDeactivate;

    /// Applies `priority` to the virtual camera.
    void Init();
    /// Activates / deactivates the virtual camera's scene object.
    void ActivateCamera();
    void DeactivateCamera();
    /// Noise amplitude gain of the virtual camera (0 is still).
    void ShakeCamera(float shakingPower);
    void ClearCameraShake();

    /// Defaults the name and finds the virtual camera; safe to call again.
    void ResolveDefaults();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ZarnokGame::CameraSystem
