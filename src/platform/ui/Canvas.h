#pragma once
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace hf {

class CanvasScaler;

enum class RenderMode {
    ScreenSpaceOverlay,  ///< covers the screen, drawn over the world; the only mode the pointer reaches
    WorldSpace,          ///< a rectangle in the world (health bars): drawn by the world renderer
};

/// A surface UI elements are drawn on: every object below it belongs to it. A root canvas (none
/// above it) covers the whole screen in overlay mode, in canvas units of 1 / scaleFactor() pixels.
/// A nested canvas draws inside its parent's canvas unless it overrides the sorting. Disabling the
/// component hides everything below it.
class Canvas : public Component {
public:
    /// Higher draws on top and gets the pointer first; equal orders: the later created on top.
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Nested canvases only: sort by its own sortingOrder, as if it were a root.
    bool overrideSorting = false;

    /// The nearest canvas above this one's object, or nullptr.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* rootCanvas();
    /// Pixels per canvas unit: from the root canvas's enabled CanvasScaler, else 1 (always 1 in world space).
    float scaleFactor() const;
    /// Frame of a root canvas's own rectangle: the screen in overlay mode, else its RectTransform.
    UIFrame rootFrame() const;
    /// rootFrame() of a root canvas, given the first CanvasScaler and RectTransform of its object
    /// (either may be nullptr).
    UIFrame RootFrameWith(const CanvasScaler* scaler, const RectTransform* rect) const;
    /// Whether this canvas sorts on its own rather than inside a parent canvas.
    bool sortsOnItsOwn() const { return overrideSorting || isRootCanvas(); }
    /// Sorting order this canvas draws with: its own, or that of the canvas it draws inside.
    int effectiveSortingOrder() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hf
