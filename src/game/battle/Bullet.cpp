/*
 * Keeps a pooled shot in flight between two states switched by initComplete: idle after it is
 * enabled, flying once Init has a target. FixedUpdate steers while it flies, and a hit, the timer
 * or a lost target all end in Finish, which clears the state before handing the object back.
 */
#include "game/battle/Bullet.h"

#include "game/battle/Creature.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

void Bullet::OnEnable() {
    target = nullptr;
    initComplete = false;
    // Pooled: every take from the pool starts a fresh lifetime.
    Invoke(hf::IfAlive(this, &Bullet::Finish), lifetime);
}

// The object is reused, so a timer left from this flight must not cut the next one short.
void Bullet::OnDisable() { CancelInvoke(); }

void Bullet::Finish() {
    initComplete = false;
    target = nullptr;
    if (!gameObject().activeSelf()) return;  // already back in the pool
    engine().pool().Release(gameObject());
}

void Bullet::Init(Creature* t) {
    if (!t) {
        Finish();
        return;
    }
    target = t;
    transform().LookAt(t->center());
    initComplete = true;
}

void Bullet::FixedUpdate() {
    if (!initComplete) return;
    Creature* t = target.get();
    if (!t || t->IsDead()) {
        Finish();
        return;
    }
    hf::Vec3 aim = t->center();
    hf::Vec3 gap = aim - transform().position();
    float distance = gap.Length();
    // At the centre itself the direction is zero, which avoids dividing by a vanishing distance.
    hf::Vec3 dir = distance > 1e-5f ? gap / distance : hf::Vec3{};
    transform().SetPosition(transform().position() + dir * speed * time().fixedDeltaTime);
    transform().LookAt(aim);
}

void Bullet::OnCollisionEnter(hf::Collider& other) {
    if (!initComplete) return;
    Creature* creature = other.gameObject().GetComponentInParent<Creature>();
    if (!creature) return;
    creature->TakeDamage(damage);
    Finish();
}

void Bullet::OnTriggerEnter(hf::Collider& other) { OnCollisionEnter(other); }
