/*
 * Turns a press and a release into one tap. OnPointerDown stores the target under the pointer in
 * pressed_ and takes the press only if there is one; OnPointerUp casts a second ray and fires
 * onTap when it meets the same target.
 */
#include "game/board/TapInput.h"

#include "game/board/TapTarget.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

void TapInput::OnEnable() {
    engine().input().AddReceiver(*this, kOrder);
    registered_ = true;
}

void TapInput::OnDisable() {
    if (registered_) engine().input().RemoveReceiver(*this);
    registered_ = false;
    // Forgets a press in progress, so a release after enabling again fires nothing.
    pressed_ = nullptr;
}

TapTarget* TapInput::TargetAt(hf::Vec2 screenPoint) const {
    auto ray = engine().input().ScreenPointToRay(screenPoint);
    if (!ray) return nullptr;
    hf::RaycastHit hit = hf::Physics::Raycast(hf::Ray{ray->origin, ray->direction}, hf::Physics::kInfinity,
                                              hf::LayerMask{tapMask}, hf::QueryTriggerInteraction::Collide);
    hf::Collider* collider = hit.collider.get();
    if (!collider) return nullptr;
    auto* target = collider->gameObject().GetComponentInParent<TapTarget>();
    return target && target->isActiveAndEnabled() ? target : nullptr;
}

bool TapInput::OnPointerDown(const hf::PointerEvent& e) {
    pressed_ = TargetAt(e.position);
    return pressed_ != nullptr;
}

hf::GameObject* TapInput::PressedObject() const {
    TapTarget* t = pressed_.get();
    return t ? &t->gameObject() : nullptr;
}

void TapInput::OnPointerUp(const hf::PointerEvent& e, bool owner) {
    TapTarget* pressed = pressed_.get();
    // Cleared before the checks and before onTap, so handlers find no press left over.
    pressed_ = nullptr;
    if (!owner || !pressed) return;
    if (TargetAt(e.position) == pressed) pressed->onTap.Emit();
}
