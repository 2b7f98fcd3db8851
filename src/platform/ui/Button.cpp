/*
 * A click from the pointer and one from code pass the same check, made at the moment of the click.
 */
#include "platform/ui/Button.h"

namespace hf {

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Emit();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace hf
