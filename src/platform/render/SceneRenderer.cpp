/*
 * Produces one frame: the world as an image, and a draw list to lay over it. UI items are split by
 * canvas, with world-space ones handed to the world renderer and the rest painted afterwards, so
 * they land on top. The world is drawn either by the installed drawer from captured triangles or
 * by the CPU into the supersampled buffer, which is then averaged down.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/CanvasPainter.h"
#include "platform/render/WorldView.h"
#include "platform/ui/Canvas.h"

namespace hf {

void SceneRenderer::Render(Engine& engine, int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    const int ss = std::clamp(supersample, 1, 4);
    list_.Clear();

    engine.ui().CollectDrawList(items_);
    worldItems_.clear();
    for (const UIDrawItem& item : items_) {
        // An item without a canvas counts as screen-space here and in the last loop.
        Canvas* root = item.canvas ? item.canvas->rootCanvas() : nullptr;
        if (root && root->renderMode == RenderMode::WorldSpace) worldItems_.push_back(item);
    }

    buffer_.Resize(width_ * ss, height_ * ss);
    const float now = float(engine.time().unscaledTime);
    Camera* camera = Camera::main();
    bool drawn = false;
    if (camera) {
        camera->screenSize = {float(width_), float(height_)};
        WorldView view = WorldView::Of(*camera, float(width_ * ss), float(height_ * ss));
        if (worldDrawer) {
            triangles_.clear();
            world_.capture = &triangles_;
            world_.Render(engine, view, buffer_, ss, worldItems_, now, list_);
            // Must be reset, or a later frame on the CPU path would still capture.
            world_.capture = nullptr;
            const WorldFrame frame{width_ * ss, height_ * ss, ss, camera->backgroundColor, &triangles_};
            drawn = worldDrawer(frame, image_);
            // Capturing reads only the buffer's size: it is cleared only when the CPU draws after all.
            if (!drawn) {
                // A drawer that fails is dropped for good. The captured triangles are replayed in
                // order, because rendering the world again would append its draw list entries
                // twice.
                worldDrawer = nullptr;
                buffer_.Clear(camera->backgroundColor);
                for (const WorldTriangle& t : triangles_) FillTriangle(buffer_, t.a, t.b, t.c, t.argb, t.blend);
            }
        } else {
            buffer_.Clear(camera->backgroundColor);
            world_.Render(engine, view, buffer_, ss, worldItems_, now, list_);
        }
    } else {
        buffer_.Clear(emptyBackground);
    }
    // A successful drawer has already filled the image.
    if (!drawn) buffer_.Downsample(ss, image_);

    ScreenMap map(engine.input().screenSize(), {float(width_), float(height_)});
    for (const UIDrawItem& item : items_) {
        Canvas* root = item.canvas ? item.canvas->rootCanvas() : nullptr;
        if (root && root->renderMode == RenderMode::WorldSpace) continue;
        PaintGraphic(item, map, now, list_);
    }
}

}  // namespace hf
