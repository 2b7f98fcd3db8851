#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Rect.h"

namespace hf {

class Selectable;

/// Base of what a canvas draws (images, raw images, texts): a coloured rectangle given by the
/// object's RectTransform (or its parent's rectangle when it has none).
class Graphic : public Component {
public:
    Color color = Color::White();
    /// Catches the pointer: the UI takes presses on it, and elements below do not get them.
    bool raycastTarget = true;

    /// `color` times the state tint of the button, slider or field that uses this as its target graphic.
    Color tintedColor() const;
    Rect screenRect() const;

private:
    friend class Selectable;
    Ref<Selectable> tintSource_;
};

}  // namespace hf
