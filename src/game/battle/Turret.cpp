/*
 * Alternates between waiting out the firing interval and searching for a target, both in
 * FixedUpdate. A found target turns the rotatable part, resets the wait and starts a shot, whose
 * bullet leaves the pool in a delayed call held in `tween`. Speed changes rescale the interval,
 * the bullet delay and the animators together, keeping shot and animation in step.
 */
#include "game/battle/Turret.h"

#include <cmath>

#include "game/battle/Bullet.h"
#include "game/battle/Creature.h"
#include "game/framework/EventManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TransformTweens.h"

using ZarnokGame::EventSystem::EventManager;

void Turret::Start() { currentSpeed = attackSpeed; }

void Turret::OnEnable() {
    EventManager::StartListening(Events::OnSpeedChanged, this, &Turret::OnSpeedChanged);
    EventManager::StartListening(Events::OnGameFailed, this, &Turret::OnGameFailed);
}

void Turret::OnDisable() {
    EventManager::StopListening(Events::OnSpeedChanged, this, &Turret::OnSpeedChanged);
    EventManager::StopListening(Events::OnGameFailed, this, &Turret::OnGameFailed);
}

void Turret::OnDestroy() { tween.Kill(); }

void Turret::OnGameFailed() { hf::Log::Info("Game failed"); }

void Turret::OnSpeedChanged(float speed) {
    currentBoost = speed;
    // currentSpeed is an interval, not a rate: attackSpeed 1 at game speed 2 gives 0.5 s between
    // shots.
    currentSpeed = attackSpeed / speed;
    for (auto& a : animators)
        if (hf::Animator* animator = a.get()) animator->SetFloat("Speed", speed);
}

Creature* Turret::FindTarget() {
    const hf::Vec3 here = transform().position();
    hf::Physics::OverlapSphere(here, range, found_, hf::Layers::GetMask({"Enemy"}));
    hf::Collider* best = nullptr;
    // Starting at `range` makes the limit strict. The sphere query can also return a collider that
    // only reaches into range while its origin lies outside; the distance test drops it.
    float bestDistance = range;
    for (hf::Collider* c : found_) {
        float d = hf::Distance(c->transform().position(), here);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best ? best->gameObject().GetComponent<Creature>() : nullptr;
}

void Turret::FixedUpdate() {
    // The wait stops growing once due and is reset only when a target is found, so an idle turret
    // fires on the first step that finds one.
    if (currentSpeed > elapsedTime) {
        elapsedTime += time().fixedDeltaTime;
        return;
    }
    Creature* target = FindTarget();
    if (!target) return;
    if (hf::GameObject* r = rotatable.get()) {
        hf::Vec3 from = r->transform().position();
        hf::Vec3 to = target->transform().position();
        // Levelling the target to the part's own height leaves a purely horizontal direction, so
        // the turret turns without tilting.
        to.y = from.y;
        hf::Vec3 dir = to - from;
        // A target straight above or below gives no direction to turn to, so the old yaw stays.
        if (dir.SqrLength() > 1e-10f) {
            // Yaw is measured from +z towards +x: a target along +x gives 90 degrees. Pitch and
            // roll are kept below.
            float yaw = std::atan2(dir.x, dir.z) * hf::kRad2Deg;
            hf::Vec3 e = r->transform().eulerAngles();
            hf::RotateTo(r->transform(), hf::Quat::Euler({e.x, yaw, e.z}), 0.1f);
        }
    }
    elapsedTime = 0;
    AnimateAndSpawn(target);
}

void Turret::AnimateAndSpawn(Creature* closest) {
    if (!closest) return;
    for (auto& a : animators)
        if (hf::Animator* animator = a.get()) animator->SetTrigger("Fire");
    // At most one bullet release is pending; a new shot replaces one that hasn't come out yet.
    tween.Kill();
    hf::Ref<Turret> self(this);
    // Turret and creature may both be gone when the delay ends, so they are held as Refs and
    // looked up then; Init can receive null.
    hf::Ref<Creature> target(closest);
    tween = engine()
                .tweens()
                .DelayedCall(
                    bulletSpawnDelay / currentBoost,
                    [self, target] {
                        Turret* t = self.get();
                        if (!t || !t->bullet) return;
                        hf::Vec3 at =
                            t->bulletSpawnPoint ? t->bulletSpawnPoint->transform().position() : t->transform().position();
                        hf::GameObject* go = t->engine().pool().Get(*t->bullet, at, hf::Quat::Identity());
                        if (Bullet* b = go->GetComponent<Bullet>()) b->Init(target.get());
                    },
                    true)
                .SetLink(gameObject().handle());
}
