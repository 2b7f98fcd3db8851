#pragma once
// One end of the lane. The player's base (isPlayer) takes the eggs the player drops on it; the
// enemy base (EnemyBase) gives itself eggs. Each accepted egg cracks and releases its creature on
// the lane; creatures of the other side that reach the base lower its health, and when it runs out
// the base dies and decides the level: 2.25 s (unscaled) later "OnGameFinished" for the enemy base;
// for the player's base "OnGameFailed" when the revive offer is on cooldown, else the revive offer.
//
// States: available (initial) -> cracking (an egg accepted) -> available once the creature is out;
// blocked while something of its own side stands within 0.5 of checkPosition (the nest turns red);
// dead once health is 0 (drops and hits ignored) -> alive again only through "OnRevive".
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/DropHandler.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/Tween.h"

namespace hf {
class Animator;
class ParticleSystem;
class Spline;
struct Prefab;
}  // namespace hf
class Creature;
class Egg;
class HealthBar;

class Base : public hf::Component, public hf::DropHandler {
public:
    /// Seconds between two looks at the spawn area.
    static constexpr float kCheckPeriod = 0.5f;
    static constexpr float kCheckRadius = 0.5f;
    /// Unscaled seconds between the base's death and the outcome of the level.
    static constexpr float kOutcomeDelay = 2.25f;

    // ---- scene data
    float health = 25;          ///< full health; only initialises the bar, which holds the live value
    float animationTime = 1;    ///< the dropped egg is destroyed animationTime + 1.75 s after the drop
    hf::Ref<hf::Spline> splineComputer;
    bool reverseSpline = false; ///< true: creatures start at path position 1 and walk backwards
    hf::Ref<hf::GameObject> eggPosition;
    hf::Ref<hf::GameObject> checkPosition;
    hf::Ref<hf::ShapeRenderer> nest;
    std::vector<hf::Ref<hf::Animator>> animators;
    hf::Ref<HealthBar> healthBar;
    hf::Ref<hf::ParticleSystem> damageParticles;
    bool isPlayer = false;
    hf::Ref<hf::ShapeRenderer> character;
    std::optional<hf::Color> deadMat;

    /// An egg object released over the base (the board's drop, or the enemy base's own eggs).
    /// Refused with no effect while an egg cracks, while dead, once the enemy base has fallen or
    /// while the spawn area is occupied.
    void OnDropped(hf::GameObject* eggObject, const hf::DropResult* touch = nullptr);
    /// Cracks the current egg and releases `creatureTemplate` when its crack sequence ends.
    void Spawn(const hf::Prefab* creatureTemplate);
    /// Shrinks away and destroys every live creature this base released.
    void DespawnCreatures();

    virtual void TakeDamage(float v);
    virtual void Die();
    virtual void Revive();
    /// The feedback of one hit: a soft haptic here.
    virtual void OnDamageFeedback();
    /// Shakes the body (not the base: creatures and bullets aim at it) for a moment.
    void Shake();

    bool IsDead() const { return isDead; }
    bool IsAvailable() const { return available; }
    /// The egg being cracked, or nullptr.
    Egg* CurrentEgg() const { return currentEgg.get(); }
    const std::vector<hf::Ref<Creature>>& SpawnedCreatures() const { return spawnedCreatures; }

    /// The board's drop: the player's base hands it to OnDropped; the enemy base ignores it.
    void OnDrop(hf::GameObject& dropped, const hf::DropResult& result) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void OnSpeedChanged(float boost);
    /// The layer whose colliders block the spawn area: "Player" or "Enemy".
    const char* SideLayer() const { return isPlayer ? "Player" : "Enemy"; }
    void SetAnimatorsFloat(const char* name, float value);

    hf::Tween tween;  ///< the pending creature release (unscaled, time-scaled by the game speed)

private:
    void CheckAvailability();
    void ReleaseCreature(const hf::Prefab* creatureTemplate);
    void DecideOutcome();
    void TurnAnimators(float degrees);
    void OnRevive() { Revive(); }
    void OnGameStarted() { started_ = true; }
    void OnEnemyBaseDestroyed() { decided_ = true; }

    hf::Ref<Egg> currentEgg;
    hf::Color aliveMat = hf::Color::White();
    bool isDead = false;
    bool available = true;
    hf::Color nestColor = hf::Color::White();
    hf::Tween colorLerpSequence;
    std::vector<hf::Ref<Creature>> spawnedCreatures;
    bool listeningRevive_ = false;
    bool started_ = false;  ///< "OnGameStarted" was raised: released creatures walk at once
    bool decided_ = false;  ///< the enemy base fell: nothing more is released

private:
    hf::Vec3 bodyRest_;
    bool bodyRestKnown_ = false;
};
