#pragma once
// Relays one kind of physics contact of its object as an event, for other objects whose layer is
// in `mask`. Contacts of the other kinds are ignored.
#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

class EventSlinger : public hf::Component {
public:
    enum class EventMode { TriggerEnter = 0, TriggerExit = 1, CollisionEnter = 2, CollisionExit = 3 };

    EventMode mode = EventMode::TriggerEnter;
    hf::LayerMask mask = hf::LayerMask::Everything();
    /// Each gets the other collider.
    hf::Signal<hf::Collider&> onTriggerEnter;
    hf::Signal<hf::Collider&> onTriggerExit;
    hf::Signal<hf::Collider&> onCollisionEnter;
    hf::Signal<hf::Collider&> onCollisionExit;

    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;
    void OnCollisionEnter(hf::Collider& other) override;
    void OnCollisionExit(hf::Collider& other) override;

private:
    void Relay(EventMode kind, hf::Signal<hf::Collider&>& event, hf::Collider& other);
};
