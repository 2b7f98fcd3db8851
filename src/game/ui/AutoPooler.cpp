/*
 * Awake subscribes to the particle system's stopped signal to release the object, and OnDestroy
 * drops that subscription; without a particle system nothing is connected.
 */
#include "game/ui/AutoPooler.h"

#include "platform/engine/Engine.h"

void AutoPooler::Awake() {
    auto* ps = GetComponent<hf::ParticleSystem>();
    if (!ps) return;
    particles_ = ps;
    hf::Ref<hf::GameObject> object(&gameObject());
    connection_ = ps->stopped.Connect([object] {
        if (object) hf::Engine::Current().pool().Release(*object);
    });
}

void AutoPooler::OnDestroy() {
    if (hf::ParticleSystem* ps = particles_.get()) ps->stopped.Disconnect(connection_);
}
