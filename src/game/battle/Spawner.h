#pragma once
// The wave spawner: sends the waves of `level` one after the other, each enemy taken from the
// object pool at a random point between spawnPoint1 and spawnPoint2, one per wave spawnRate
// seconds in shuffled order. It counts kills through the payload-less "OnEnemyDied" (which its
// enemy templates must raise themselves: nothing else does), raising "OnDeadCount" (the killed
// fraction of the wave), "OnWaveStarted" (the 1-based number of the next wave) and, after the
// last wave, "OnGameFinished". Enemies it spawns get no lane: they must move by themselves.
#include <vector>

#include "game/battle/Level.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace ZarnokGame::Spawner {

class Spawner : public hf::Component {
public:
    hf::Ref<hf::GameObject> spawnPoint1;
    hf::Ref<hf::GameObject> spawnPoint2;
    Level level;

    /// Fills the list of templates still to spawn for the current wave, shuffled.
    void Init();

    int ActiveWave() const { return activeWave; }
    bool IsReady() const { return isReady; }
    size_t Remaining() const { return spawnList.size(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnEnemyDied();
    const Wave* CurrentWave() const;

    float elapsedTime = 0;
    std::vector<const hf::Prefab*> spawnList;
    int activeWave = 0;
    bool isReady = false;
    int deadCount = 0;
};

}  // namespace ZarnokGame::Spawner
