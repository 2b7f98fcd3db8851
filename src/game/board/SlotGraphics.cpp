/*
 * Applies the slot's state to the labels once at start and again on every OnSlotUpdate, until
 * destruction disconnects the handler.
 */
#include "game/board/SlotGraphics.h"

#include "game/board/Slot.h"

void SlotGraphics::Start() {
    slot_ = GetComponent<Slot>();
    if (Slot* s = slot_.get()) connection_ = s->OnSlotUpdate.Connect([this] { Apply(); });
    Apply();
}

void SlotGraphics::OnDestroy() {
    if (Slot* s = slot_.get()) s->OnSlotUpdate.Disconnect(connection_);
}

void SlotGraphics::Apply() {
    Slot* s = slot_.get();
    if (!s) return;
    bool empty = s->IsAvailable();
    for (auto& text : texts)
        if (hf::GameObject* go = text.get()) go->SetActive(empty);
}
