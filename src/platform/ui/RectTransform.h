#pragma once
// Placement of a UI element inside its parent's rectangle, beside the object's Transform. The layout
// uses the fields below and the x and y of the Transform's local scale (around the pivot); it ignores
// the Transform's position and rotation.
#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace hf {

/// Where an element's local space sits: a local point p (origin at the element's pivot, canvas
/// units) lands at origin + scale * p in screen pixels (or, on a world-space canvas, in the canvas
/// object's own space).
struct UIFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Rect local;  ///< the element's rectangle in its local space

    Vec2 Map(Vec2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    /// `local` mapped out (normalised for negative scales).
    Rect Outer() const;
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};  ///< fractions of the parent's rectangle, 0..1 each
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};    ///< fraction of its own rectangle that anchoredPosition places
    Vec2 anchoredPosition;     ///< canvas units, from the anchors' reference point to the pivot
    Vec2 sizeDelta{100, 100};  ///< canvas units: size beyond the span between the anchors

    /// Own rectangle in its local space (origin at the pivot), canvas units.
    Rect rect() const { return FrameOf(gameObject()).local; }
    /// Screen pixels; empty when the object is not under a screen-space canvas.
    Rect screenRect() const { return ScreenRectOf(gameObject()); }

    /// The rectangle of a child with these fields laid out in `parent`, both in the parent's space.
    static Rect Layout(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                       Vec2 sizeDelta);
    /// Frame of a child laid out by `child` in `parent` (a child without RectTransform fills its parent).
    static UIFrame ChildFrame(const UIFrame& parent, const RectTransform* child, Vec2 childScale);
    /// Frame of any object below (or on) a root canvas; empty for objects under none.
    static UIFrame FrameOf(const GameObject& go);
    static Rect ScreenRectOf(const GameObject& go);
};

}  // namespace hf
