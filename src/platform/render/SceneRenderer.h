#pragma once
// One frame of the loaded scenes, without any knowledge of the game: the world through the main
// camera (WorldRenderer) as an image, then a DrawList with what goes over it: icons and world-space
// canvases (far to near), then the screen canvases in their sorting order. The front end shows
// worldImage() and plays the list back over it; it may append its own commands (overlays) first.
//
// The output size should equal the Input's screen size (the UI lays out against that); the main
// camera's screenSize is set to it so the camera's aspect matches.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/UIEvents.h"

namespace hf {

class Engine;

class SceneRenderer {
public:
    /// Samples per pixel along each axis for the world image: 1 (fast) or 2 (smooth edges).
    int supersample = 1;
    /// Shown where no camera is.
    Color emptyBackground = Color::Rgb(0x1d2433);

    /// Renders a frame of `width` x `height` output pixels.
    void Render(Engine& engine, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// 0xAARRGGBB, width() x height(), rows top to bottom.
    const std::vector<uint32_t>& worldImage() const { return image_; }
    DrawList& drawList() { return list_; }
    const WorldStats& worldStats() const { return world_.stats(); }
    WorldRenderer& world() { return world_; }

private:
    WorldRenderer world_;
    FrameBuffer buffer_;
    std::vector<uint32_t> image_;
    DrawList list_;
    std::vector<UIDrawItem> items_, worldItems_;
    int width_ = 0, height_ = 0;
};

}  // namespace hf
