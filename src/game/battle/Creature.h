#pragma once
// One battle unit. A base creates it on the lane and calls SetPath; it walks towards the opposing
// base, waits behind whatever creature blocks it, attacks opponents through its attack animation
// (the hit lands on the clip's "OnAttack" event) and strikes the opposing base for 5 when it comes
// within baseAttackRange of it. Damage to an enemy creature pays the player money.
//
// Expected shape of a template: a CapsuleCollider on the root (tag "Player" or "Enemy", layer
// "Player" or "Enemy"), a SplineFollower on the root, and below it an Animator with an
// AnimationEvents beside it, a HealthBar and a ShapeRenderer model. Each part is optional; a
// missing one skips its steps.
#include <optional>
#include <string>

#include "game/battle/Alliance.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/physics/Physics.h"
#include "platform/render/ShapeRenderer.h"

namespace hf {
class Animator;
class CapsuleCollider;
class Spline;
class SplineFollower;
}  // namespace hf
class AnimationEvents;
class HealthBar;

class Creature : public hf::Component {
public:
    /// Damage every creature deals to the opposing base it reaches, whatever its own damage.
    static constexpr float kBaseDamage = 5;

    // ---- template data
    std::string Name = "Creature";
    float speed = 1;            ///< world units per second along the lane at game speed 1
    float health = 10;          ///< current health; the starting value is the bar's maximum
    float damage = 10;          ///< per attack
    float attackRange = 0.8f;   ///< length of the forward sensing cast, world units
    float baseAttackRange = 0.4f;
    Alliance alliance = Alliance::Player;
    hf::Ref<hf::ShapeRenderer> renderer;
    std::optional<hf::Color> deadMat;
    /// Raised once when the creature dies (not when it strikes a base or leaves the lane).
    hf::Signal<> onDeath;

    bool IsDead() const { return isDead_; }
    bool IsAttacking() const { return isAttacking_; }
    /// World point bullets aim at: the capsule's centre through the creature's transform.
    hf::Vec3 center() const;
    /// 1, or 2 in boss levels: multiplies the money enemy creatures pay.
    float bossMultiplier() const { return bossMultiplier_; }

    void SetPath(hf::Spline* spline, bool reverse);
    /// Keeps the creature standing at its base until "OnGameStarted": one released before the
    /// battle starts must not take the enemy base before it can fight back.
    void HoldUntilStart();
    bool IsHeld() const { return held_; }
    /// Returns true when health is now 0 or less. Overkill is not capped.
    bool TakeDamage(float damage);
    void Die();
    void OnHit(const hf::RaycastHit& hit);
    void OnMiss();
    void OnAttack();
    void OnAttackEnd();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnSpeedChanged(float boost);
    void OnGameStarted();
    void SetWalking(bool walking);
    const char* OwnTag() const { return alliance == Alliance::Player ? "Player" : "Enemy"; }
    const char* OpponentTag() const { return alliance == Alliance::Player ? "Enemy" : "Player"; }

    hf::Ref<HealthBar> healthBar_;
    hf::Ref<hf::Animator> animator_;
    hf::Ref<hf::SplineFollower> splineFollower_;
    hf::Ref<AnimationEvents> animationEvents_;
    hf::Ref<hf::CapsuleCollider> collider_;
    hf::RaycastHit hit_;
    hf::Vec3 raycastPoint_{};
    hf::Color liveColor_ = hf::Color::White();
    hf::LayerMask layerMask_;
    float bossMultiplier_ = 1;
    bool isAttacking_ = false;
    bool isDead_ = false;
    bool struckBase_ = false;
    bool held_ = false;
};
