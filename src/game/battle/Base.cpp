/*
 * Turns dropped eggs into creatures on a lane and carries a base through damage, death and
 * revival. OnDropped takes one egg at a time, Spawn waits out the cracking, and ReleaseCreature
 * places the creature and frees currentEgg for the next egg. A fatal hit goes from TakeDamage to
 * Die and, after a delay, to DecideOutcome, which ends the level or offers a revive. isDead and
 * decided_ are tested on the drop and again at the release, since the battle can turn in between.
 * Both sides share the class, with isPlayer choosing sounds, offers and events.
 */
#include "game/battle/Base.h"

#include <algorithm>

#include "game/battle/Creature.h"
#include "game/battle/HealthBar.h"
#include "game/board/Egg.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/LevelManager.h"
#include "game/framework/Platform.h"
#include "game/meta/MissionManager.h"
#include "game/meta/OfferManager.h"
#include "game/ui/ActionFeedback.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/spline/Spline.h"
#include "platform/tween/TransformTweens.h"

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::LevelSystem::LevelManager;

namespace {
constexpr float kEggLinger = 1.75f;
constexpr float kTurnTime = 0.25f;
}  // namespace

void Base::Start() {
    // Read before CheckAvailability can tint the nest, which returns to this colour once the area
    // clears.
    if (hf::ShapeRenderer* n = nest.get()) nestColor = n->color;
    if (HealthBar* bar = healthBar.get()) {
        bar->maxValue = health;
        bar->SetValue(health);
    }
    InvokeRepeating(hf::IfAlive(this, &Base::CheckAvailability), kCheckPeriod, kCheckPeriod);
    if (hf::ShapeRenderer* c = character.get()) aliveMat = c->color;
    if (isPlayer) {
        // Registered here rather than in OnEnable because Die disables the component, and a
        // disabled base must still hear the revive. listeningRevive_ tells OnDestroy whether there
        // is a listener to remove.
        EventManager::StartListening(Events::OnRevive, this, &Base::OnRevive);
        listeningRevive_ = true;
    }
}

void Base::OnEnable() {
    EventManager::StartListening(Events::OnSpeedChanged, this, &Base::OnSpeedChanged);
    EventManager::StartListening(Events::OnGameStarted, this, &Base::OnGameStarted);
    EventManager::StartListening(Events::OnEnemyBaseDestroyed, this, &Base::OnEnemyBaseDestroyed);
}

void Base::OnDisable() {
    EventManager::StopListening(Events::OnSpeedChanged, this, &Base::OnSpeedChanged);
    EventManager::StopListening(Events::OnGameStarted, this, &Base::OnGameStarted);
    EventManager::StopListening(Events::OnEnemyBaseDestroyed, this, &Base::OnEnemyBaseDestroyed);
}

void Base::OnDestroy() {
    tween.Kill();
    colorLerpSequence.Kill();
    // The tweens from TurnAnimators hold plain Transform pointers, so they are stopped before
    // those objects can go.
    for (auto& a : animators)
        if (hf::Animator* animator = a.get()) engine().tweens().Kill(&animator->transform());
    if (listeningRevive_) EventManager::StopListening(Events::OnRevive, this, &Base::OnRevive);
}

void Base::CheckAvailability() {
    hf::GameObject* check = checkPosition.get();
    if (!check) return;
    hf::LayerMask mask = hf::Layers::GetMask({SideLayer()});
    // The area is free when the sphere touches nothing on this layer. The result stands until the
    // next periodic check, so a drop just after the area clears can still be refused.
    available = hf::Physics::OverlapSphere(check->transform().position(), kCheckRadius, mask).empty();
    hf::ShapeRenderer* n = nest.get();
    if (!n) return;
    if (!available && !colorLerpSequence) {
        n->color = hf::Color::Red();
        // Kept after it ends (no auto-kill): it marks the nest as red until the area clears.
        colorLerpSequence = engine()
                                .tweens()
                                .To(&n->color, hf::Color::Red(), 0.25f)
                                .SetAutoKill(false)
                                .SetLink(n->gameObject().handle());
    } else if (available && colorLerpSequence) {
        // The handle is reset as well as killed because its truth value is the "nest is red" flag
        // tested above.
        colorLerpSequence.Kill();
        colorLerpSequence = {};
        n->color = nestColor;
    }
}

void Base::OnDrop(hf::GameObject& dropped, const hf::DropResult& result) {
    // Only the player's base is the board's drop target; the enemy base feeds itself.
    if (isPlayer) OnDropped(&dropped, &result);
}

void Base::OnDropped(hf::GameObject* eggObject, const hf::DropResult*) {
    // Once the battle is decided an egg would hatch nothing: refused, it stays on the board.
    if (!eggObject || currentEgg || isDead || decided_ || !available) return;
    Egg* egg = eggObject->GetComponent<Egg>();
    if (!egg) return;  // only eggs hatch; anything else dropped here goes back

    EventManager::TriggerEvent(Events::OnEggDropped, eggObject);
    Platform::Haptic(hf::HapticKind::LightImpact);
    if (isPlayer) {
        AudioManager& audio = AudioManager::Instance();
        audio.PlayAudio(audio.dropSound);
    }

    if (hf::GameObject* at = eggPosition.get()) eggObject->transform().SetPosition(at->transform().position());
    eggObject->transform().SetParent(nullptr);
    // Set before Spawn, which asks this egg for the delay. It also blocks further drops until
    // ReleaseCreature clears it.
    currentEgg = egg;
    egg->playerSlot = isPlayer;
    egg->Crack();
    Spawn(egg->creatureTemplate);
    engine().Destroy(eggObject, animationTime + kEggLinger);
}

void Base::Spawn(const hf::Prefab* creatureTemplate) {
    if (!creatureTemplate || isDead) return;
    for (auto& a : animators)
        if (hf::Animator* animator = a.get()) animator->SetBool("IsBreaking", true);
    tween.Kill();
    float delay = 0;
    // Slice supplies the time to wait before the creature appears; without an egg the delay stays
    // 0.
    if (Egg* egg = currentEgg.get()) delay = egg->Slice();
    // The base is captured by handle, but the template stays a plain pointer and must outlive the
    // delay.
    hf::Ref<Base> self(this);
    tween = engine()
                .tweens()
                .DelayedCall(
                    delay,
                    [self, creatureTemplate] {
                        if (Base* b = self.get()) b->ReleaseCreature(creatureTemplate);
                    },
                    true)
                .SetLink(gameObject().handle());
}

void Base::ReleaseCreature(const hf::Prefab* creatureTemplate) {
    // An egg still cracking when the battle was decided (or its own base fell) hatches nothing.
    if (isDead || decided_) {
        // Undoes what Spawn set, so the animators do not stay in the breaking state when no
        // creature comes out.
        for (auto& a : animators)
            if (hf::Animator* animator = a.get()) animator->SetBool("IsBreaking", false);
        currentEgg = nullptr;
        return;
    }
    hf::Spline* lane = splineComputer.get();
    // A reversed base starts its creatures at the lane's end (1.0) and the other kind at its
    // beginning (0.0). With no lane they appear at the base itself.
    hf::Vec3 at = lane ? lane->Evaluate(reverseSpline ? 1.0 : 0.0) : transform().position();
    hf::GameObject* go = hf::Instantiate(*creatureTemplate, at, hf::Quat::Identity());
    Creature* creature = go->GetComponent<Creature>();
    if (creature) {
        creature->SetPath(lane, reverseSpline);
        // Eggs can hatch before the battle begins; such a creature is told to wait.
        if (!started_) creature->HoldUntilStart();
    }
    for (auto& a : animators)
        if (hf::Animator* animator = a.get()) animator->SetBool("IsBreaking", false);
    currentEgg = nullptr;
    if (creature) {
        // The death callback holds handles, so it does nothing if the base is gone when the
        // creature dies.
        hf::Ref<Base> self(this);
        hf::Ref<Creature> released(creature);
        creature->onDeath.Connect([self, released] {
            if (Base* b = self.get())
                std::erase_if(b->spawnedCreatures, [&](const hf::Ref<Creature>& c) { return c == released; });
        });
        // Creatures that struck a base or left the lane are gone without dying: drop their entries.
        std::erase_if(spawnedCreatures, [](const hf::Ref<Creature>& c) { return !c; });
        spawnedCreatures.push_back(released);
    }
    Platform::Haptic(hf::HapticKind::LightImpact);
    if (isPlayer) MissionManager::Instance().Progress(MissionTrigger::Break, 1);
}

// Shrinks each living creature for 0.15 seconds and then destroys it. The list is not emptied
// here: entries whose creature is gone are skipped by this loop and dropped at the next release.
// The handle covers a creature destroyed by something else during the shrink.
void Base::DespawnCreatures() {
    for (auto& c : spawnedCreatures) {
        Creature* creature = c.get();
        if (!creature) continue;
        hf::Ref<hf::GameObject> go(&creature->gameObject());
        hf::ScaleTo(creature->transform(), hf::Vec3::Zero(), 0.15f).OnComplete([go] {
            if (hf::GameObject* g = go.get()) hf::Destroy(g);
        });
    }
}

void Base::TakeDamage(float v) {
    // Hits on a dead base are ignored, so one death schedules one outcome.
    if (isDead) return;
    if (hf::ParticleSystem* p = damageParticles.get()) p->Play();
    OnDamageFeedback();
    Shake();
    DamageNumbers::Show(v, transform().position() + hf::Vec3{0, 2.4f, 0}, !isPlayer);
    HealthBar* bar = healthBar.get();
    if (!bar) return;
    bar->SetValue(bar->Value() - v);
    // With a maximum of 100 and 60 left, a hit of 10 gives 50 / 100 = 0.5 and raises the offer.
    // The test for a zero maximum avoids dividing by it.
    if (isPlayer && bar->maxValue != 0 && bar->Value() / bar->maxValue <= 0.5f)
        OfferManager::Instance().ShowOffer("RV_RefillHealth");
    if (bar->Value() > 0) return;
    Die();
    AudioManager& audio = AudioManager::Instance();
    audio.PlayAudio(isPlayer ? audio.loseSound : audio.winSound);
    engine()
        .tweens()
        .DelayedCall(kOutcomeDelay, hf::IfAlive(this, &Base::DecideOutcome), true)
        .SetLink(gameObject().handle());
}

// Runs kOutcomeDelay after the fatal hit. For the enemy base, OnEnemyBaseDestroyed has already
// gone out from Die, and OnGameFinished follows here.
void Base::DecideOutcome() {
    if (!isPlayer) {
        EventManager::TriggerEvent(Events::OnGameFinished);
        return;
    }
    OfferManager& offers = OfferManager::Instance();
    if (offers.HasCooldown("RV_Revive") || !offers.FindOffer("RV_Revive")) {
        // Without a revive offer nothing else would ever end the level.
        EventManager::TriggerEvent(Events::OnGameFailed);
    } else {
        // The level stays undecided: RV_RevivePanel answers later with OnRevive or OnGameFailed.
        offers.ShowOffer("RV_Revive");
    }
}

// The turn is relative to the current rotation, so -90 at death and 90 on revival cancel out,
// provided the first turn has finished before the second starts.
void Base::TurnAnimators(float degrees) {
    for (auto& a : animators) {
        hf::Animator* animator = a.get();
        if (!animator) continue;
        hf::Transform* t = &animator->transform();
        hf::Quat end = t->localRotation() * hf::Quat::AngleAxis(degrees, hf::Vec3::Forward());
        engine()
            .tweens()
            .To([t] { return t->localRotation(); }, [t](hf::Quat q) { t->SetLocalRotation(q); }, end, kTurnTime)
            .SetTarget(t)
            .SetLink(animator->gameObject().handle());
    }
}

void Base::Die() {
    for (auto& a : animators)
        if (hf::Animator* animator = a.get()) animator->SetTrigger("Die");
    // Set before the creatures go and the event is raised, so listeners already find the base
    // dead.
    isDead = true;
    SetEnabled(false);
    DespawnCreatures();
    if (!LevelManager::InBossLevel()) TurnAnimators(-90);
    if (hf::ShapeRenderer* c = character.get(); c && deadMat) c->color = *deadMat;
    if (!isPlayer) EventManager::TriggerEvent(Events::OnEnemyBaseDestroyed);
}

void Base::Revive() {
    for (auto& a : animators)
        if (hf::Animator* animator = a.get()) animator->SetTrigger("Revive");
    // Kept because isDead is cleared next, while the turn below depends on the earlier state.
    const bool wasDead = isDead;
    isDead = false;
    SetEnabled(true);
    // A revive of a living base must not turn its parts past upright.
    if (wasDead && !LevelManager::InBossLevel()) TurnAnimators(90);
    // Tests deadMat as Die does, so the colour is put back just where death could have changed it.
    if (hf::ShapeRenderer* c = character.get(); c && deadMat) c->color = aliveMat;
    if (HealthBar* bar = healthBar.get()) bar->SetValue(bar->maxValue);
}

void Base::Shake() {
    hf::ShapeRenderer* body = character.get();
    if (!body) return;
    hf::Transform& t = body->transform();
    engine().tweens().Kill(&t);
    // The rest position is read once, before the first shake moves the body. Reading it during a
    // shake would take a displaced position for rest.
    if (!bodyRestKnown_) {
        bodyRest_ = t.localPosition();
        bodyRestKnown_ = true;
    }
    t.SetLocalPosition(bodyRest_);  // a hit during a shake starts again from rest, never drifts
    hf::ShakePosition(t, 0.25f, {0.12f, 0.04f, 0.06f}, 14, 90);
}

void Base::OnDamageFeedback() {
    Platform::Haptic(hf::HapticKind::SoftImpact);
}

void Base::SetAnimatorsFloat(const char* name, float value) {
    for (auto& a : animators)
        if (hf::Animator* animator = a.get()) animator->SetFloat(name, value);
}

void Base::OnSpeedChanged(float boost) {
    // A hatch still pending follows the battle speed: at a boost of 2, a remaining second passes
    // in half a second.
    tween.SetTimeScale(boost);
    SetAnimatorsFloat("Speed", boost);
}
