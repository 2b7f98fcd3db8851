/*
 * Pointer events only set flags; state and tint are worked out from them on each call, so a change
 * to interactable or to a group above shows at the next read. On enabling, the control names
 * itself as its target graphic's tint source, and the graphic then asks it for the tint.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace hf {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::Resolve(gameObject()).interactable;
}

SelectionState Selectable::state() const {
    // The order of the tests is the priority: a control both held and hovered is Pressed, and one
    // that is not interactable is Disabled whatever its flags say.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::tint() const {
    Color c = colors.normal;
    switch (state()) {
        case SelectionState::Normal:
            c = colors.normal;
            break;
        case SelectionState::Highlighted:
            c = colors.highlighted;
            break;
        case SelectionState::Pressed:
            c = colors.pressed;
            break;
        case SelectionState::Selected:
            c = colors.selected;
            break;
        case SelectionState::Disabled:
            c = colors.disabled;
            break;
    }
    float m = colors.colorMultiplier;
    // Alpha is multiplied too: 0.5 with a multiplier of 1.5 gives 0.75, while a channel at 1 is
    // capped at 1.
    return {std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f),
            std::min(c.a * m, 1.0f)};
}

void Selectable::OnEnable() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    if (Graphic* g = targetGraphic.get()) g->tintSource_ = this;
}

void Selectable::OnDisable() {
    // Cleared so that a control disabled while held does not come back pressed.
    pressed_ = hovered_ = false;
    // Another control may have claimed the same graphic since, so only this control's own claim is
    // withdrawn.
    if (Graphic* g = targetGraphic.get(); g && g->tintSource_ == this) g->tintSource_ = nullptr;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
}
void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}
void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(const PointerEvent&) {
    hovered_ = false;
}

}  // namespace hf
