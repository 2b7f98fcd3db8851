#pragma once
// Switches the scene's camera views: by name or virtual camera from code, and through the bus
// events each view's descriptor lists. Remembers the view it last activated (the current view),
// which is the one a shake applies to. Views switched through the bus do not change it.
#include <string_view>
#include <vector>

#include "game/framework/CameraObject.h"
#include "game/framework/SingletonComponent.h"

namespace ZarnokGame::CameraSystem {

class CameraManager final : public Singleton::SingletonComponent<CameraManager> {
public:
    /// The managed views, in collection (creation) order; empty before the first enabling.
    std::vector<hf::Ref<CameraObject>> cameraObjects;
    /// The view last activated by the manager, or empty.
    hf::Ref<CameraObject> currentCameraObject;

    /// Deactivates the current view (even when nothing matches), then activates the first view of
    /// that name and makes it current. False when none matches (the old view stays current, off).
    bool ActivateWithName(std::string_view name);
    bool ActivateWithVirtualCamera(const hf::VirtualCamera* camera);
    /// Deactivates the first match; the current view is left as it is. False when none matches.
    bool DeactivateWithName(std::string_view name);
    bool DeactivateWithVirtualCamera(const hf::VirtualCamera* camera);
    /// Shakes the current view; false when there is none.
    bool ShakeCurrentCamera(float shakingPower);
    /// Follow / look-at target of the first view of that name; nothing when none matches.
    void ChangeTarget(std::string_view name, hf::GameObject* target);
    void ChangeLookAt(std::string_view name, hf::GameObject* target);

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraObject* FindByName(std::string_view name) const;
    CameraObject* FindByCamera(const hf::VirtualCamera* camera) const;
    bool Activate(CameraObject* found);
};

}  // namespace ZarnokGame::CameraSystem
