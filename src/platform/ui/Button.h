#pragma once
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace hf {

/// Runs onClick when clicked (pressed and released on it) while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Signal<> onClick;

    /// A click from code (keyboard, the autoplay bot): the same rules as the pointer's.
    void Click();
    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace hf
