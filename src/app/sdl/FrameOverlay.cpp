/*
 * Paints the ad that is on screen over a finished frame and returns its layout, so the caller can
 * match presses to the close button.
 */
#include "app/sdl/FrameOverlay.h"

#include "content/AdWords.h"
#include "platform/engine/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/AdMediation.h"
#include "platform/services/DeviceInfo.h"

namespace app {

hf::AdOverlayLayout AddFrameOverlays(hf::Engine& engine, hf::SceneRenderer& frame) {
    hf::AdMediation* ads = engine.services().ads.get();
    if (!ads) return {};
    // With no service or no ad, nothing is drawn and the layout stays default.
    auto ad = ads->onScreen();
    if (!ad) return {};
    // Without device information the wording falls back to English.
    const hf::DeviceInfo* device = engine.services().device.get();
    return hf::PaintAdOverlay(*ad, {float(frame.width()), float(frame.height())},
                              float(engine.time().realtimeSinceStartup), frame.drawList(),
                              content::AdWords(ad->placement, device ? device->language() : "en"));
}

}  // namespace app
