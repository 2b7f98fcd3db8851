#pragma once
// A stationary gun beside the lane. Every attackSpeed / game-speed seconds it is due; while due it
// looks, each physics step, for the nearest enemy collider strictly within `range` and fires at its
// creature: the "Fire" trigger first, the bullet (from the pool) bulletSpawnDelay / game speed
// seconds later (unscaled). A turret built during a boost keeps the normal interval until the next
// speed change.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace hf {
class Animator;
class Collider;
struct Prefab;
}  // namespace hf
class Creature;

class Turret : public hf::Component {
public:
    float attackSpeed = 1;         ///< seconds between shots at game speed 1
    float range = 5;               ///< world units
    float bulletSpawnDelay = 0.25f;
    hf::Ref<hf::GameObject> rotatable;
    hf::Ref<hf::GameObject> bulletSpawnPoint;
    std::vector<hf::Ref<hf::Animator>> animators;
    const hf::Prefab* bullet = nullptr;

    /// One shot at `closest`; nothing without a target.
    virtual void AnimateAndSpawn(Creature* closest);

    float CurrentSpeed() const { return currentSpeed; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    hf::Tween tween;  ///< the pending bullet release

private:
    void OnSpeedChanged(float speed);
    void OnGameFailed();
    Creature* FindTarget();

    float currentBoost = 1;
    float currentSpeed = 1;
    float elapsedTime = 0;
    std::vector<hf::Collider*> found_;  // reused every search
};
