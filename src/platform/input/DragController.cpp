/*
 * Runs one drag at a time from pointer events: a press picks a draggable, moves slide it over a
 * horizontal plane, and a release looks for a drop target, calls its handlers and then signals the
 * draggable. The drag is held as a weak reference paired with the draggable's own flag, so it ends
 * quietly when either one lapses.
 */
#include "platform/input/DragController.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/Draggable.h"
#include "platform/input/Input.h"

namespace hf {

Draggable* DragController::held() const {
    Draggable* d = held_.get();
    return d && d->held_ ? d : nullptr;
}

GameObject* DragController::PressedObject() const {
    Draggable* d = held();
    return d ? &d->gameObject() : nullptr;
}

Draggable* DragController::LiveHeld() {
    Draggable* d = held();
    if (!d) held_ = nullptr;
    return d;
}

bool DragController::OnPointerDown(const PointerEvent& e) {
    held_ = nullptr;
    if (!raycast_) return false;
    auto ray = input_.ScreenPointToRay(e.position);
    if (!ray) return false;
    GameObject* hit = raycast_(*ray, pickMask);
    if (!hit) return false;
    auto* d = hit->GetComponentInParent<Draggable>();
    if (!d || !d->isActiveAndEnabled()) return false;
    if (!d->homeSet_) d->SetHome(d->transform().position());  // picked before its Start
    // Both halves of the held state are set before the signal, so a listener that asks for the
    // held object finds this one.
    d->held_ = true;
    held_ = d;
    d->OnSelected.Emit();
    return true;
}

void DragController::OnPointerMove(const PointerEvent& e, bool owner) {
    if (!owner) return;
    Draggable* d = LiveHeld();
    if (!d) return;
    auto ray = input_.ScreenPointToRay(e.position);
    if (!ray) return;
    if (auto p = ray->IntersectHorizontalPlane(d->height)) d->transform().SetPosition(*p);
}

void DragController::OnPointerUp(const PointerEvent& e, bool owner) {
    if (!owner) return;
    Draggable* d = LiveHeld();
    // Cleared ahead of the callbacks, so during them the controller reports nothing held.
    held_ = nullptr;
    if (!d) return;

    DropResult result{nullptr, e.position};
    auto ray = input_.ScreenPointToRay(e.position);
    if (raycast_ && ray) {
        GameObject* hit = raycast_(*ray, d->dropMask);
        // The dragged object and its own children cannot be the target; the target then stays
        // null.
        if (hit && !hit->transform().IsChildOf(&d->transform())) result.target = hit;
    }
    d->held_ = false;

    // A handler may destroy the dragged object, so this weak reference is tested before each drop
    // call and before the final signal.
    Ref<Draggable> self(d);
    if (result.target) {
        // Snapshot first: a handler may add or remove components.
        std::vector<Ref<Component>> handlers;
        // Climbs from the hit object and stops at the first one with an active handler; handlers
        // further up are not called.
        for (Transform* t = &result.target->transform(); t && handlers.empty(); t = t->parent())
            for (auto& c : t->gameObject().components())
                if (c->isActiveAndEnabled() && ComponentCast<DropHandler>(c.get()))
                    handlers.emplace_back(c.get());
        for (auto& ref : handlers) {
            Component* c = ref.get();
            if (c && self) ComponentCast<DropHandler>(c)->OnDrop(d->gameObject(), result);
        }
    }
    if (self) d->OnReleased.Emit(result);
}

}  // namespace hf
