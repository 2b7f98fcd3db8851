/*
 * The four contact callbacks funnel into Relay, which emits the matching signal if the contact's
 * kind and the other object's layer both pass.
 */
#include "game/ui/EventSlinger.h"

#include "platform/core/GameObject.h"

// `mode` holds a single kind, so at a given time just one of the four signals can fire from here.
void EventSlinger::Relay(EventMode kind, hf::Signal<hf::Collider&>& event, hf::Collider& other) {
    if (mode == kind && mask.Contains(other.gameObject().layer())) event.Emit(other);
}

void EventSlinger::OnTriggerEnter(hf::Collider& other) { Relay(EventMode::TriggerEnter, onTriggerEnter, other); }
void EventSlinger::OnTriggerExit(hf::Collider& other) { Relay(EventMode::TriggerExit, onTriggerExit, other); }
void EventSlinger::OnCollisionEnter(hf::Collider& other) {
    Relay(EventMode::CollisionEnter, onCollisionEnter, other);
}
void EventSlinger::OnCollisionExit(hf::Collider& other) { Relay(EventMode::CollisionExit, onCollisionExit, other); }
