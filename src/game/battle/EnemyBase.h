#pragma once
// The enemy end of the lane: a Base that, once "OnGameStarted" has been raised, gives itself a
// random egg from `eggs` every spawnRate seconds of accumulated time, while the lane's far end
// (position 1) is clear of enemies. Every hit on it pays 20 money. The spawn interval may come from
// the remote configuration ("EnemySpawnRate", or "EnemySpawnRateLevel4" on level 4); whether the
// game-speed boost also speeds the enemy base is the remote switch "SpeedBoostAffectsEnemy".
#include <vector>

#include "game/battle/Base.h"
#include "platform/physics/LayerMask.h"

namespace hf {
class Collider;
}

class EnemyBase : public Base {
public:
    static constexpr float kSpotRadius = 1.0f;
    static constexpr float kHitReward = 20.0f;

    float spawnRate = 8.5f;  ///< seconds of accumulated (boosted) time between two eggs
    std::vector<const hf::Prefab*> eggs;

    void OnGameStarted() { isGameStart = true; }
    bool IsGameStarted() const { return isGameStart; }
    float SpawnTimer() const { return spawnTimer; }

    void OnDamageFeedback() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

protected:
    void OnSpeedChanged(float boost) override;

private:
    void ReadRemoteSpawnRate();

    float spawnTimer = 0;
    bool isGameStart = false;
    float boost = 1;
    std::vector<hf::Collider*> overlap_;  // reused every step
    hf::LayerMask enemyMask_;
};
