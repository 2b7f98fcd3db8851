#include "app/sdl/FrameOverlay.h"

#include "platform/core/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/AdMediation.h"

namespace app {

hf::AdOverlayLayout AddFrameOverlays(hf::Engine& engine, hf::SceneRenderer& frame) {
    hf::AdMediation* ads = engine.services().ads.get();
    if (!ads) return {};
    auto ad = ads->onScreen();
    if (!ad) return {};
    return hf::PaintAdOverlay(*ad, {float(frame.width()), float(frame.height())},
                              float(engine.time().realtimeSinceStartup), frame.drawList());
}

}  // namespace app
