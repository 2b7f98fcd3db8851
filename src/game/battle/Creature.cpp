/*
 * Runs one lane fighter: each physics step casts a box ahead, and the result makes it walk, wait,
 * attack or strike the base. An attack passes through the animation: OnHit sets the trigger, then
 * the relay's events call OnAttack, which damages whatever hit_ holds by then, and OnAttackEnd,
 * which permits the next trigger. Awake has to come first, since it caches the components and the
 * layer mask that the rest relies on; SetPath then switches the follower on.
 */
#include "game/battle/Creature.h"

#include "game/battle/AnimationEvents.h"
#include "game/battle/Base.h"
#include "game/battle/HealthBar.h"
#include "game/board/Speeder.h"
#include "game/economy/MoneyPopper.h"
#include "game/economy/UpgradeEffect.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/LevelManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/MissionManager.h"
#include "game/meta/OfferManager.h"
#include "game/ui/ActionFeedback.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/TransformTweens.h"

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::LevelSystem::LevelManager;

namespace {
// Half sizes: the sensing box measures two thirds of a unit along each edge.
constexpr hf::Vec3 kSenseHalfExtents{1 / 3.0f, 1 / 3.0f, 1 / 3.0f};
constexpr float kLeaveLaneDelay = 0.2f;
constexpr float kCorpseTime = 2.0f;
// Set every step by every creature: looked up by id, not by name.
const hf::AnimatorParam kIsWalking{"IsWalking"};
const hf::AnimatorParam kAttack{"Attack"};
const hf::AnimatorParam kSpeed{"Speed"};
}  // namespace

void Creature::Awake() {
    hf::GameObject& go = gameObject();
    animator_ = go.GetComponentInChildren<hf::Animator>(true);
    bossMultiplier_ = LevelManager::InBossLevel() ? 2.0f : 1.0f;
    // Both creature layers are sensed, so a creature also notices its own side ahead. Of the two
    // base layers just one is included, chosen by alliance.
    layerMask_ = hf::Layers::GetMask({"Enemy", "Player", alliance == Alliance::Enemy ? "Base" : "EnemyBase"});

    healthBar_ = go.GetComponentInChildren<HealthBar>(true);
    animationEvents_ = go.GetComponentInChildren<AnimationEvents>(true);
    if (AnimationEvents* relay = animationEvents_.get()) {
        relay->onAttack.Connect(hf::IfAlive(this, &Creature::OnAttack));
        relay->onAttackEnd.Connect(hf::IfAlive(this, &Creature::OnAttackEnd));
    }
    if (HealthBar* bar = healthBar_.get()) {
        bar->gameObject().SetActive(false);
        // Full health is taken here because TakeDamage lowers the same field; afterwards only the
        // bar knows the maximum.
        bar->maxValue = health;
        bar->Set(health);
    }

    splineFollower_ = go.GetComponent<hf::SplineFollower>();
    // Stays off until SetPath has supplied a spline, direction and starting end.
    if (hf::SplineFollower* f = splineFollower_.get()) f->SetEnabled(false);
    OnSpeedChanged(Speeder::Speed());

    collider_ = go.GetComponentInChildren<hf::CapsuleCollider>(true);
    if (hf::CapsuleCollider* c = collider_.get()) raycastPoint_ = c->center;
    // The resting colour, to which TakeDamage returns the renderer before each flash.
    if (hf::ShapeRenderer* r = renderer.get()) liveColor_ = r->color;

    hf::Ref<Creature> self(this);
    auto leaveLane = [self] {
        if (Creature* c = self.get()) c->engine().Destroy(&c->gameObject(), kLeaveLaneDelay);
    };
    if (alliance == Alliance::Enemy) {
        go.SetLayer(hf::Layers::NameToLayer("Enemy"));
        // Reaching the beginning of the path removes an enemy after 0.2 s; for a player's creature
        // the end of the path does so.
        if (hf::SplineFollower* f = splineFollower_.get()) f->onBeginReached.Connect(leaveLane);
    }

    // Read before the scale is zeroed, because it is the size the creature grows back to in 0.5 s.
    hf::Vec3 scale = transform().localScale();
    transform().SetLocalScale({});
    hf::ScaleTo(transform(), scale, 0.5f);

    if (alliance == Alliance::Player) {
        EventManager::TriggerEvent(Events::OnCreatureSpawned, Name);
        if (hf::SplineFollower* f = splineFollower_.get()) f->onEndReached.Connect(leaveLane);
    }
}

void Creature::OnEnable() {
    EventManager::StartListening(Events::OnSpeedChanged, this, &Creature::OnSpeedChanged);
}

void Creature::OnDisable() {
    EventManager::StopListening(Events::OnSpeedChanged, this, &Creature::OnSpeedChanged);
    // This subscription exists only while the creature is held; OnGameStarted has otherwise
    // removed it already.
    if (held_) EventManager::StopListening(Events::OnGameStarted, this, &Creature::OnGameStarted);
}

void Creature::HoldUntilStart() {
    if (held_) return;
    held_ = true;
    SetWalking(false);
    EventManager::StartListening(Events::OnGameStarted, this, &Creature::OnGameStarted);
}

void Creature::OnGameStarted() {
    if (!held_) return;
    held_ = false;
    EventManager::StopListening(Events::OnGameStarted, this, &Creature::OnGameStarted);
}

void Creature::OnDestroy() {
    // The tweens write straight into this transform and the renderer's colour, so they must stop
    // before either is gone.
    engine().tweens().Kill(&transform());
    if (hf::ShapeRenderer* r = renderer.get()) engine().tweens().Kill(&r->color);
}

hf::Vec3 Creature::center() const {
    // Uses the collider centre cached by Awake, in world space; without a collider it falls back
    // to the drawn shape's offset, then to the bare position.
    if (collider_) return transform().TransformPoint(raycastPoint_);
    if (hf::ShapeRenderer* r = renderer.get()) return r->transform().TransformPoint(r->offset);
    return transform().position();
}

void Creature::SetPath(hf::Spline* spline, bool reverse) {
    hf::SplineFollower* f = splineFollower_.get();
    if (!f) return;
    f->spline = spline;
    f->direction = reverse ? hf::SplineDirection::Backward : hf::SplineDirection::Forward;
    f->startFraction = reverse ? 1.0 : 0.0;
    f->SetEnabled(true);
}

// Movement and the walking animation switch together, so the creature neither slides while
// standing nor steps on the spot.
void Creature::SetWalking(bool walking) {
    if (hf::SplineFollower* f = splineFollower_.get()) f->follow = walking;
    if (hf::Animator* a = animator_.get()) a->SetBool(kIsWalking, walking);
}

void Creature::FixedUpdate() {
    if (held_) return;
    hf::Vec3 origin = transform().TransformPoint(raycastPoint_);
    // Kept in a member because OnAttack reads it later, at the animation's moment of impact. The
    // victim is therefore whoever was sensed last, which may not be the one that set off the
    // attack.
    hit_ = hf::Physics::BoxCast(origin, kSenseHalfExtents, transform().forward(), hf::Quat::Identity(), attackRange,
                                layerMask_);
    if (!hit_) {
        OnMiss();
    } else {
        OnHit(hit_);
    }
}

void Creature::OnMiss() { SetWalking(true); }

void Creature::OnHit(const hf::RaycastHit& hit) {
    hf::Collider* other = hit.collider.get();
    if (!other) return;
    hf::GameObject& target = other->gameObject();
    if (target.CompareTag("Base")) {
        if (struckBase_) return;
        // Sensed but not yet in reach: walk on. A creature stopped behind another one would
        // otherwise stand here for good once the way clears, and the lane would lock up.
        if (hit.distance > baseAttackRange) {
            SetWalking(true);
            return;
        }
        // Several fixed steps can run in one frame before the deferred destruction: strike once.
        struckBase_ = true;
        // Disabled before the blow, so no further sensing step follows while the destruction is
        // pending.
        SetEnabled(false);
        if (Base* base = target.GetComponentInParent<Base>()) base->TakeDamage(kBaseDamage);
        engine().Destroy(&gameObject());
        return;
    }
    // Anything else in range halts it, its own side included, which forms a queue; only the
    // opponent's tag goes on to trigger an attack.
    SetWalking(false);
    // One trigger per swing: the steps that run during the animation must not set it again.
    if (isAttacking_) return;
    if (target.CompareTag(OpponentTag())) {
        if (hf::Animator* a = animator_.get()) a->SetTrigger(kAttack);
        isAttacking_ = true;
    }
}

void Creature::OnAttack() {
    hf::Collider* other = hit_.collider.get();
    hf::CapsuleCollider* own = collider_.get();
    if (!other || !own) return;
    // By the time the blow lands, the collider ahead may belong to its own side, which is not
    // struck.
    if (other->gameObject().tag() == own->gameObject().tag()) return;
    if (alliance == Alliance::Player) OfferManager::Instance().ShowOffer("RV_Coin");
    Creature* victim = other->gameObject().GetComponentInParent<Creature>();
    // A kill clears the way, so walking resumes without waiting for the next cast.
    if (victim && victim->TakeDamage(damage)) OnMiss();
}

void Creature::OnAttackEnd() { isAttacking_ = false; }

// Returns true when no health is left after the hit. With health 8 and two hits of 5, the first
// leaves 3 and returns false; the second leaves -2, calls Die and returns true.
bool Creature::TakeDamage(float amount) {
    health -= amount;
    DamageNumbers::Show(amount, transform().position() + hf::Vec3{0, 1.2f, 0}, alliance == Alliance::Enemy);
    if (hf::ShapeRenderer* r = renderer.get()) {
        // Restart from the resting colour, so hits landing during a flash cannot leave it red.
        engine().tweens().Kill(&r->color);
        r->color = liveColor_;
        engine()
            .tweens()
            .To(&r->color, hf::Color::Red(), 0.1f)
            .SetLoops(2, hf::LoopType::Yoyo)
            .SetLink(r->gameObject().handle());
    }
    if (HealthBar* bar = healthBar_.get()) {
        bar->SetValue(health);
        bar->gameObject().SetActive(true);
    }
    if (health <= 0) Die();
    if (alliance == Alliance::Enemy) {
        // Income follows the size of the blow, not the health it removes, so a hit of 5 on a
        // creature with 1 left still counts as 5.
        const float income = SaveData::IncomeMultiplier * ZarnokGame::UpgradeSystem::UpgradeEffect::Factor("Income") * amount;
        MoneyPopper::Instance().Spawn(1, income * bossMultiplier_, transform().position(), 250, {}, false, 0, false);
        AudioManager& audio = AudioManager::Instance();
        audio.PlayAudio(audio.hitSound);
        MissionManager::Instance().Progress(MissionTrigger::Earn, int(income));
    }
    return health <= 0;
}

void Creature::Die() {
    // Further hits on the corpse still reach here through TakeDamage; the guard keeps the death
    // signal and the mission count to one.
    if (isDead_) return;
    isDead_ = true;
    SetEnabled(false);
    if (hf::Animator* a = animator_.get()) a->SetBool(kIsWalking, false);
    if (HealthBar* bar = healthBar_.get()) bar->gameObject().SetActive(false);
    if (hf::SplineFollower* f = splineFollower_.get()) {
        f->SetEnabled(false);
        f->follow = false;
    }
    // Raised once the dead flag is set and movement has stopped, so listeners see a creature that
    // IsDead reports as dead.
    onDeath.Emit();

    hf::Transform* t = &transform();
    // A quarter turn about its own forward axis tips the body onto its side; the fall takes 0.5 s
    // of the 2 s before removal.
    hf::Quat end = t->localRotation() * hf::Quat::AngleAxis(90, hf::Vec3::Forward());
    engine()
        .tweens()
        .To([t] { return t->localRotation(); }, [t](hf::Quat q) { t->SetLocalRotation(q); }, end, 0.5f)
        .SetEase(hf::Ease::InOutCubic)
        .SetTarget(t)
        .SetLink(gameObject().handle());
    engine().Destroy(&gameObject(), kCorpseTime);

    if (deadMat) {
        // Also stored as the resting colour, or a later hit would paint the corpse in its living
        // colour again.
        liveColor_ = *deadMat;
        if (hf::ShapeRenderer* r = renderer.get()) r->color = *deadMat;
    }
    // With its collider off, the corpse no longer blocks the boxes cast by creatures behind it.
    if (hf::CapsuleCollider* c = collider_.get()) c->SetEnabled(false);
    MissionManager::Instance().Progress(
        alliance == Alliance::Player ? MissionTrigger::Sacrifice : MissionTrigger::Kill, 1);
}

void Creature::OnSpeedChanged(float boost) {
    // Scaled from the base speed, so boosts do not compound: with speed 2, a boost of 1.5 gives 3
    // and a return to 1 gives 2. Awake calls this directly to pick up a boost already in force.
    if (hf::SplineFollower* f = splineFollower_.get()) f->speed = speed * boost;
    if (hf::Animator* a = animator_.get()) a->SetFloat(kSpeed, boost);
}
