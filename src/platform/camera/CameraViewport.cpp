#include "platform/camera/CameraViewport.h"

namespace hf {

Camera* CameraViewport::current() const {
    // A camera that was chosen and then destroyed stays gone: falling back to another would aim the
    // pointer through a view the caller did not pick.
    if (camera.handle()) return camera.get();
    return Camera::main();
}

PointerRay CameraViewport::ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const {
    if (Camera* c = current()) return c->ScreenPointToRay(screenPoint, screenSize);
    return {.origin = {}, .direction = {}};
}

Vec3 CameraViewport::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    if (Camera* c = current()) return c->WorldToScreenPoint(world, screenSize);
    return {0, 0, -1};
}

}  // namespace hf
