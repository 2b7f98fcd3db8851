#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace hf {

/// A model drawn inside the element's rectangle, as a UI graphic: every ShapeRenderer under
/// `model` (the root's own included), flat-shaded and fitted to the rectangle. A part shows when
/// its renderer is enabled and every object from it up to `model` is active in itself, so hiding
/// a child hides that part; the root's own active flag is ignored. Keep the model inactive, or it
/// is drawn in the world as well.
class ModelImage : public Graphic {
public:
    Ref<GameObject> model;
    /// Turn about the model's up axis, degrees; a positive spin keeps turning it (degrees per
    /// second of unscaled time).
    float yaw = 25;
    float spin = 0;
    /// Tilt towards the viewer, degrees: seen a little from above.
    float pitch = 14;
    /// Part of the rectangle left free around the model, on each side.
    float padding = 0.08f;

    /// Where a spin's turn stands, kept by the painter: it starts again at `yaw` when the picture
    /// comes back into view or shows another model, so an opened screen first shows its face.
    struct Turn {
        const void* shown = nullptr;  ///< the first part drawn, standing for the model shown
        float since = 0;              ///< unscaled time the turn began
        float lastPainted = -1;
    };
    mutable Turn turn;
};

}  // namespace hf
