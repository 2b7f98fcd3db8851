#include "game/village/BuildControl.h"

#include "game/framework/SaveData.h"
#include "game/village/Builder.h"

void BuildControl::OnPointerDown(const hf::PointerEvent&) {
    pressed_ = true;
    if (Builder* b = builder.get()) b->OnTapStart();
}

void BuildControl::OnPointerUp(const hf::PointerEvent&) {
    if (!pressed_) return;
    pressed_ = false;
    if (Builder* b = builder.get()) b->OnTapEnd();
}

void BuildControl::OnDisable() {
    if (!pressed_) return;
    pressed_ = false;
    // Out of resource the screen closes by itself; the builder's next step ends the hold and asks
    // for the construction offer.
    if (Builder* b = builder.get())
        if (b->IsHolding() && SaveData::Resource() > 0) b->OnTapEnd();
}
