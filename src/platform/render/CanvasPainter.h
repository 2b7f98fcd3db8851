#pragma once
// Turns the UI's draw items into DrawList commands. How a graphic looks:
//   Image   its sprite name picks the shape: "" a plain rectangle; "circle" or "dot" an ellipse
//           filling the rectangle; "pill" or "bar" fully rounded ends; "icon:NAME" or a bare icon
//           name (IconSet.h) that icon, fitted and centred, in its own colours; any other name a
//           rectangle with rounded corners (a panel or button). Colour: the graphic's colour with
//           its control's state tint (pressed, disabled) and the canvas groups' alpha (an icon
//           takes only the tint and the alpha). A Filled image shows its fill amount (horizontal,
//           vertical or radial, from its origin).
//   RawImage a rectangle of its colour (textures are not drawn).
//   Text    its rich-text runs, aligned in its rectangle and wrapped at its width; the text of a
//           focused input field gets a blinking cursor.
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UIEvents.h"

namespace hf {

/// From the space of a draw item's rectangle to output pixels (top-left origin, y down).
class PointMap {
public:
    virtual ~PointMap() = default;
    virtual Vec2 Map(Vec2 p) const = 0;
    /// Output pixels one unit of the item's space spans near `p`.
    virtual float PixelsPerUnit(Vec2 p) const {
        Vec2 a = Map(p), b = Map({p.x, p.y + 1});
        return (b - a).Length();
    }
};

/// Screen-space canvases: screen pixels (bottom-left origin) to output pixels.
class ScreenMap final : public PointMap {
public:
    ScreenMap(Vec2 screenSize, Vec2 outputSize)
        : sx_(outputSize.x / std::max(screenSize.x, 1.0f)), sy_(outputSize.y / std::max(screenSize.y, 1.0f)),
          h_(screenSize.y) {}
    Vec2 Map(Vec2 p) const override { return {p.x * sx_, (h_ - p.y) * sy_}; }
    float PixelsPerUnit(Vec2) const override { return sy_; }

private:
    float sx_, sy_, h_;
};

/// Appends what `item` draws. `unscaledTime` (seconds) drives the cursor's blink.
void PaintGraphic(const UIDrawItem& item, const PointMap& map, float unscaledTime, DrawList& out);

/// Points of a rectangle with rounded corners (radius in the rectangle's units), anticlockwise.
void RoundedRectPoints(const Rect& rect, float radius, std::vector<Vec2>& out);

}  // namespace hf
