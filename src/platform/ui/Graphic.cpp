/*
 * Works out a graphic's final colour and screen rectangle on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace hf {

Color Graphic::tintedColor() const {
    Selectable* s = tintSource_.get();
    // Without an enabled control that claims this graphic and uses ColorTint, the plain colour is
    // shown.
    if (!s || !s->isActiveAndEnabled() || s->transition != Transition::ColorTint) return color;
    Color t = s->tint();
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

Rect Graphic::screenRect() const {
    return RectTransform::ScreenRectOf(gameObject());
}

}  // namespace hf
