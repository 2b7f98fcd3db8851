/*
 * Turns the current wave into a shuffled list of templates, empties it one enemy at a time in
 * FixedUpdate, and moves on when OnEnemyDied has counted enough kills. `activeWave` selects the
 * wave and `isReady` holds spawning back before Start and during the pause between waves. Both
 * spawn points must be set before Start, or the component destroys itself.
 */
#include "game/battle/Spawner.h"

#include "game/framework/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

using ZarnokGame::EventSystem::EventManager;

namespace ZarnokGame::Spawner {

// Null once activeWave has passed the last wave, which OnEnemyDied takes as the end of the level.
const Wave* Spawner::CurrentWave() const {
    if (activeWave < 0 || activeWave >= int(level.waves.size())) return nullptr;
    return &level.waves[size_t(activeWave)];
}

void Spawner::Start() {
    if (!spawnPoint1 || !spawnPoint2) {
        hf::Log::Info("Spawn Point'ler eksik.");
        engine().Destroy(this);
        return;
    }
    Init();
    isReady = true;
}

void Spawner::OnEnable() {
    EventManager::StartListening(Events::OnEnemyDied, this, &Spawner::OnEnemyDied);
}

void Spawner::OnDisable() {
    EventManager::StopListening(Events::OnEnemyDied, this, &Spawner::OnEnemyDied);
}

void Spawner::Init() {
    spawnList.clear();
    const Wave* wave = CurrentWave();
    if (!wave) return;
    for (const Spawnable& s : wave->spawnables)
        for (int i = 0; i < s.count; ++i)
            if (s.enemy) spawnList.push_back(s.enemy);
    engine().random().Shuffle(spawnList);
}

void Spawner::FixedUpdate() {
    const Wave* wave = CurrentWave();
    if (!isReady || spawnList.empty() || !wave) return;
    // Time runs only while something is left to spawn, so a wave's first enemy comes spawnRate
    // seconds after the wave becomes ready, not at once.
    elapsedTime += time().fixedDeltaTime;
    if (elapsedTime < wave->spawnRate) return;
    const hf::Prefab* next = spawnList.front();
    spawnList.erase(spawnList.begin());
    hf::Vec3 a = spawnPoint1->transform().position();
    hf::Vec3 b = spawnPoint2->transform().position();
    float t = engine().random().Range(0.0f, 1.0f);
    engine().pool().Get(*next, a + (b - a) * t, hf::Quat::Identity());
    elapsedTime = 0;
}

void Spawner::OnEnemyDied() {
    const Wave* wave = CurrentWave();
    if (!wave) return;
    ++deadCount;
    const int enemies = wave->EnemyCount();
    // The third kill in a wave of 12 reports 0.25; a wave without enemies reports 1 to avoid
    // dividing by zero.
    EventManager::TriggerEvent(Events::OnDeadCount, enemies > 0 ? float(deadCount) / float(enemies) : 1.0f);
    if (deadCount < enemies || !spawnList.empty()) return;

    // Must be false before Init refills the list, otherwise FixedUpdate would spawn during the
    // pause.
    isReady = false;
    deadCount = 0;
    ++activeWave;
    if (const Wave* next = CurrentWave()) {
        Init();
        EventManager::TriggerEvent(Events::OnWaveStarted, activeWave + 1);
        // The call fires up to delayBetweenWaves seconds later, so it looks the spawner up again
        // instead of keeping a raw pointer.
        hf::Ref<Spawner> self(this);
        engine()
            .tweens()
            .DelayedCall(
                next->delayBetweenWaves,
                [self] {
                    if (Spawner* s = self.get()) s->isReady = true;
                },
                true)
            .SetLink(gameObject().handle());
        return;
    }
    EventManager::TriggerEvent(Events::OnGameFinished);
    isReady = false;
    SetEnabled(false);
}

}  // namespace ZarnokGame::Spawner
