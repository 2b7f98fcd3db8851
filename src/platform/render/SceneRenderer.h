#pragma once
// One frame of the loaded scenes, without any knowledge of the game: the world through the main
// camera (WorldRenderer) as an image, then a DrawList with what goes over it: icons and world-space
// canvases (far to near), then the screen canvases in their sorting order. The front end shows
// worldImage() and plays the list back over it; it may append its own commands (overlays) first.
//
// The output size should equal the Input's screen size (the UI lays out against that); the main
// camera's screenSize is set to it so the camera's aspect matches.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/UIEvents.h"

namespace hf {

class Engine;

/// The world of one frame as triangles, for a renderer that draws them itself.
struct WorldFrame {
    int width = 0, height = 0;  ///< pixels the triangles are in (output size times `factor`)
    int factor = 1;             ///< the image wanted is this many times smaller along each axis
    Color background;
    const std::vector<WorldTriangle>* triangles = nullptr;
};

class SceneRenderer {
public:
    /// Samples per pixel along each axis for the world image: 1 (fast) or 2 (smooth edges).
    int supersample = 1;
    /// Shown where no camera is.
    Color emptyBackground = Color::Rgb(0x1d2433);

    /// When set, draws the world in place of the rasteriser: fills `image` (the output size,
    /// 0xAARRGGBB, rows top to bottom) and returns true. False says it cannot: the rasteriser
    /// draws this frame and every later one, and the drawer is let go (a GPU that failed a frame
    /// is not trusted with the next).
    std::function<bool(const WorldFrame&, std::vector<uint32_t>& image)> worldDrawer;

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
    std::vector<WorldTriangle> triangles_;
    DrawList list_;
    std::vector<UIDrawItem> items_, worldItems_;
    int width_ = 0, height_ = 0;
};

}  // namespace hf
