/*
 * Ties a board object to its Draggable and its slot. SetUpTouch configures dragging and forwards
 * pick-up and release as signals, while SetSlot keeps the object's `slot` and the slot's `active`
 * in step. Each placement also moves the glide-back point, so a released object settles in its new
 * slot.
 */
#include "game/board/Placeable.h"

#include "game/board/BoardSupport.h"
#include "game/board/Slot.h"
#include "platform/core/GameObject.h"
#include "platform/input/Draggable.h"

void Placeable::Awake() { SetUpTouch(); }

hf::Draggable* Placeable::snapBack() {
    if (!snapBack_) snapBack_ = GetComponent<hf::Draggable>();
    return snapBack_.get();
}

void Placeable::SetUpTouch() {
    if (touchSetUp_) return;
    hf::Draggable* drag = snapBack();
    if (!drag) return;
    // Set only once a Draggable is found, so an attempt without one can be repeated; a second
    // success would connect the handlers twice.
    touchSetUp_ = true;
    drag->damping = kSnapBackDamping;
    drag->height = kDragHeight;
    drag->dropMask = board::Without(hf::LayerMask{drag->dropMask}, {"Placeable", "Stickman"}).value;
    selectedConnection_ = drag->OnSelected.Connect([this] { OnSelect(); });
    releasedConnection_ = drag->OnReleased.Connect([this](const hf::DropResult&) { OnDeselect(); });
}

void Placeable::OnDestroy() {
    if (hf::Draggable* drag = snapBack_.get()) {
        // The handlers capture `this`, so they are removed in case the Draggable outlives this
        // component.
        drag->OnSelected.Disconnect(selectedConnection_);
        drag->OnReleased.Disconnect(releasedConnection_);
    }
}

void Placeable::SetSlot(Slot* newSlot) {
    // The occupant test matters in a swap: by the time the dropped object leaves its old slot,
    // that slot already holds the other object and must not be cleared.
    if (Slot* old = slot.get(); old && old->active == this) old->Clear();
    if (!newSlot) return;
    slot = newSlot;
    hf::Transform& anchor = newSlot->anchor();
    transform().SetParent(&anchor);
    SetPosition(anchor);
    // The lock is not checked and no update is emitted for the new slot; Slot::Fill does both
    // around this call.
    newSlot->active = this;
}

void Placeable::SetPosition(hf::Vec3 world) {
    transform().SetPosition(world);
    if (hf::Draggable* drag = snapBack()) drag->SetHome(world);
}

void Placeable::SetPosition(const hf::Transform& anchor) { SetPosition(anchor.position()); }

void Placeable::OnSelect() { OnSelected.Emit(); }

// The Draggable glides back to the recorded point by itself once released; a drop handler that
// accepted the object has already moved that point.
void Placeable::OnDeselect() { OnDeselected.Emit(); }
