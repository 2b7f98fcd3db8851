/*
 * Tests the wave spawner: the number, order and place of the enemies, the move from one wave to
 * the next, and the end of the level. Two small prefabs tag what they create with a number, so
 * Spawned can tell which kinds came out. Deaths are simulated by raising OnEnemyDied, which leaves
 * the spawned objects in the scene, so Spawned counts all enemies sent so far. Tests that check
 * the progress events call Listen after Load and before the first death.
 */
#include "game/battle/Spawner.h"

#include "game/battle/BattleKit.h"
#include "platform/core/Log.h"

namespace battletest {
namespace {

using ZarnokGame::Spawner::Level;
using ZarnokGame::Spawner::Spawner;
using ZarnokGame::Spawner::Wave;

/// An enemy that knows its template, so the test can see the spawn order.
struct Tagged : hf::Component {
    // 1 for prefab a and 2 for prefab b.
    int kind = 0;
};

class SpawnerTest : public BattleFixture {
protected:
    // The waves hold pointers to these prefabs, so they live in the fixture, beyond the local Wave
    // objects.
    hf::Prefab a{"A", [](hf::GameObject& root) { root.AddComponent<Tagged>()->kind = 1; }};
    hf::Prefab b{"B", [](hf::GameObject& root) { root.AddComponent<Tagged>()->kind = 2; }};
    hf::Ref<Spawner> spawner;

    void Load(Level level, bool withPoints = true) {
        // The level is captured by value, so the builder has its own copy and does not depend on
        // the caller's.
        LoadBattle([this, level, withPoints] {
            auto* go = hf::GameObject::Create("Spawner");
            auto* s = go->AddComponent<Spawner>();
            if (withPoints) {
                s->spawnPoint1 = hf::GameObject::Create("P1");
                s->spawnPoint2 = hf::GameObject::Create("P2");
                s->spawnPoint2->transform().SetPosition({4, 0, 0});
            }
            s->level = level;
            spawner = s;
        });
    }
    std::vector<int> Spawned() {
        std::vector<int> kinds;
        for (Tagged* t : engine->FindObjectsOfType<Tagged>()) kinds.push_back(t->kind);
        return kinds;
    }
    std::vector<float> deadCounts;
    std::vector<int> waves;
    void Listen() {
        EventManager::StartListening(Events::OnDeadCount,
                                     ZarnokGame::EventSystem::Listener<float>::Fn_(
                                         this, [this](float f) { deadCounts.push_back(f); }));
        EventManager::StartListening(Events::OnWaveStarted, ZarnokGame::EventSystem::Listener<int>::Fn_(
                                                                this, [this](int w) { waves.push_back(w); }));
    }
};

TEST_F(SpawnerTest, WaveSendsItsEnemiesShuffledOnePerSpawnRate) {
    Wave wave{.spawnRate = 1, .delayBetweenWaves = 10, .spawnables = {{&a, 3}, {&b, 2}}};
    Load(Level{{wave}});
    EXPECT_EQ(wave.EnemyCount(), 5);
    // The first enemy comes after one full interval, not at once, so nothing is out at 0.95 s and
    // all five are by 5.25 s.
    RunSeconds(0.95f);
    EXPECT_TRUE(Spawned().empty());
    RunSeconds(4.3f);
    std::vector<int> kinds = Spawned();
    ASSERT_EQ(kinds.size(), 5u);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 1), 3);
    // Three of one kind and two of the other can be ordered in ten ways, one of them unshuffled.
    // The check therefore relies on a fixed random seed and may need another look if the seed or
    // the shuffle changes.
    EXPECT_NE(kinds, (std::vector<int>{1, 1, 1, 2, 2})) << "this seed shuffles them";
    for (Tagged* t : engine->FindObjectsOfType<Tagged>()) {
        hf::Vec3 p = t->transform().position();
        EXPECT_TRUE(p.x >= 0 && p.x <= 4 && p.z == 0) << "between the two points";
    }
    RunSeconds(3);
    EXPECT_EQ(Spawned().size(), 5u) << "nothing after the wave";
}

TEST_F(SpawnerTest, AfterTheLastDeathTheNextWaveStartsOrTheLevelIsWon) {
    Wave first{.spawnRate = 0.1f, .delayBetweenWaves = 10, .spawnables = {{&a, 3}, {&b, 2}}};
    Wave second{.spawnRate = 0.1f, .delayBetweenWaves = 2, .spawnables = {{&a, 1}}};
    Load(Level{{first, second}});
    Listen();
    // Five enemies at 0.1 s each are out after about 0.5 s. The first wave does not wait for its
    // own delay of 10.
    RunSeconds(0.6f);
    for (int i = 0; i < 5; ++i) EventManager::TriggerEvent(Events::OnEnemyDied);
    // Each value is the share of the wave that has died: after two of five deaths, 2 / 5 = 0.4.
    EXPECT_EQ(deadCounts, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    // The event counts waves from 1 while ActiveWave counts from 0, so the second wave is 2 here
    // and 1 below.
    EXPECT_EQ(waves, std::vector<int>{2});
    EXPECT_EQ(spawner->ActiveWave(), 1);
    RunSeconds(1.9f);
    EXPECT_EQ(Spawned().size(), 5u) << "waits the second wave's delay";
    // This reaches 2.2 s after the last death, past the 2 s delay plus the 0.1 s interval before
    // the wave's enemy.
    RunSeconds(0.3f);
    EXPECT_EQ(Spawned().size(), 6u);
    EventManager::TriggerEvent(Events::OnEnemyDied);
    EXPECT_EQ(events->Count("OnGameFinished"), 1);
    EXPECT_FALSE(spawner->enabled());
}

TEST_F(SpawnerTest, DeathsBeforeTheWaveIsOutDoNotEndIt) {
    Load(Level{{Wave{.spawnRate = 1, .spawnables = {{&a, 2}}}}});
    // One of the two enemies is out by now. The two deaths raised next equal the wave's full
    // count, yet must not finish it.
    RunSeconds(1.1f);
    EventManager::TriggerEvent(Events::OnEnemyDied);
    EventManager::TriggerEvent(Events::OnEnemyDied);
    EXPECT_EQ(events->Count("OnGameFinished"), 0) << "one enemy is still to come";
}

TEST_F(SpawnerTest, WithoutBothSpawnPointsItLogsAndRemovesItself) {
    hf::LogCapture log;
    Load(Level{{Wave{.spawnables = {{&a, 1}}}}}, false);
    Run(1);
    EXPECT_TRUE(log.Contains("Spawn Point'ler eksik."));
    // The reference turns false once its component has been destroyed.
    EXPECT_FALSE(spawner);
}

}  // namespace
}  // namespace battletest
