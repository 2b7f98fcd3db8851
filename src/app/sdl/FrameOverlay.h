#pragma once
// What the front end draws over every frame, above the game's own canvases: the advertisement the
// ad service has on screen.
#include "platform/render/AdOverlay.h"

namespace hf {
class Engine;
class SceneRenderer;
}  // namespace hf

namespace app {

/// Appends the overlays to the frame's draw list; the layout says where the ad's close button is.
hf::AdOverlayLayout AddFrameOverlays(hf::Engine& engine, hf::SceneRenderer& frame);

}  // namespace app
