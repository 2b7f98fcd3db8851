/*
 * Tests the enemy base: how it picks its spawn rate, when it drops eggs, what holds an egg back,
 * and what a hit on it pays. Remote values are set before LoadBattle, because the base is expected
 * to have its rate as soon as the scene is up. Eggs come only after OnGameStarted, so timing tests
 * load the field, call RecordDrops and then let EggTimes start the game and run the clock. The
 * drop listener fills dropTimes, which EggTimes turns into times since the start.
 */
#include "game/battle/EnemyBase.h"

#include "game/battle/BattleKit.h"
#include "game/board/Speeder.h"
#include "platform/core/Log.h"

namespace battletest {
namespace {

class EnemyBaseTest : public BattleFixture {
protected:
    // Kept in the fixture because the field's egg list holds a pointer to it, so it has to outlive
    // the battle that uses it.
    hf::Prefab egg = EggOf(content::EnemyCreaturePrefab(0));

    /// Unscaled times at which the enemy base took an egg, over `seconds` after the start.
    std::vector<float> EggTimes(float seconds) {
        EventManager::TriggerEvent(Events::OnGameStarted);
        // Read before the clock runs, so the times returned count from the start event.
        float start = engine->time().unscaledTime;
        RunSeconds(seconds);
        std::vector<float> times;
        for (float t : dropTimes) times.push_back(t - start);
        return times;
    }
    std::vector<float> dropTimes;
    // Stops listening before it starts again, so a test that loads several battles does not record
    // a drop twice, and clears the times left from the previous battle. Call it before EggTimes,
    // which reads dropTimes without clearing it.
    void RecordDrops() {
        EventManager::StopListening(Events::OnEggDropped,
                                    ZarnokGame::EventSystem::Listener<hf::GameObject*>::Fn_(this, {}));
        dropTimes.clear();
        EventManager::StartListening(
            Events::OnEggDropped,
            ZarnokGame::EventSystem::Listener<hf::GameObject*>::Fn_(
                this, [this](hf::GameObject*) { dropTimes.push_back(engine->time().unscaledTime); }));
    }
};

TEST_F(EnemyBaseTest, RemoteSpawnRateChoosesPerLevel) {
    struct Case {
        int level;
        const char* rate;
        const char* rate4;
        float expected;
    };
    // Level 4 looks at its own key and does not fall back to the general one: with "7" and an
    // empty level 4 value it gets 8.5, not 7. Empty, non-numeric, zero and negative texts all give
    // 8.5.
    const Case cases[] = {
        {4, "7", "4.5", 4.5f}, {4, "7", "", 8.5f}, {1, "7", "4.5", 7.0f},
        {1, "", "", 8.5f},     {1, "6.25", "", 6.25f}, {1, "fast", "", 8.5f},
        {1, "0", "", 8.5f},    {4, "", "-2", 8.5f},
    };
    for (const Case& c : cases) {
        SaveData::SetCurrentLevel(c.level);
        // Both keys are written in every round, so no value is carried over from the case before.
        remote->Set("EnemySpawnRate", c.rate);
        remote->Set("EnemySpawnRateLevel4", c.rate4);
        hf::LogCapture log;
        LoadBattle([this] { BuildField(); });
        EXPECT_FLOAT_EQ(enemyBase->spawnRate, c.expected) << c.level << " " << c.rate << " " << c.rate4;
        char line[64];
        // %g drops trailing zeros, so 7.0 is looked for as "7" and 6.25 as "6.25".
        std::snprintf(line, sizeof line, "Enemy spawn rate: %g", double(c.expected));
        EXPECT_TRUE(log.Contains(line)) << line;
        for (const char* refused : {"fast", "0", "-2"}) {
            const char* key = c.level == 4 ? "EnemySpawnRateLevel4" : "EnemySpawnRate";
            // Picks the text of the key that this level reads. Level 4 with "-2" must log
            // EnemySpawnRateLevel4, while an empty text matches none of the refused ones and asks
            // for no warning.
            if (std::string(c.level == 4 ? c.rate4 : c.rate) == refused) {
                EXPECT_TRUE(log.Contains(std::string(key) + " = \"" + refused + "\" is not a number of seconds above 0"));
            }
        }
    }
}

TEST_F(EnemyBaseTest, NothingSpawnsBeforeTheGameStarts) {
    // With a rate of 1, the three seconds that follow would be long enough for eggs if the base
    // did not wait for the start event.
    LoadBattle([this] { BuildField(25, {.spawnRate = 1, .eggs = {&egg}}); });
    RunSeconds(3);
    EXPECT_TRUE(events->eggsDropped.empty());
}

TEST_F(EnemyBaseTest, EggIntervalFollowsTheBoostOnlyWhenTheRemoteSwitchAllows) {
    struct Case {
        const char* affects;
        float interval;
    };
    // A boost of 2 halves the 8 second interval to 4 when the switch is "1" and leaves it at 8
    // when it is "0".
    for (Case c : {Case{"0", 8.0f}, Case{"1", 4.0f}}) {
        remote->Set("SpeedBoostAffectsEnemy", c.affects);
        LoadBattle([this] { BuildField(25, {.spawnRate = 8, .eggs = {&egg}}); });
        RecordDrops();
        Speeder::Instance().ActivateBoostMode(2, 100);
        // The first egg's creature has walked off the spawn spot long before the next is due.
        std::vector<float> t = EggTimes(c.interval * 2 + 0.1f);
        // Two intervals plus 0.1 s hold exactly two eggs, 16.1 s at 8 and 8.1 s at 4. This must
        // assert, since the next line indexes both.
        ASSERT_EQ(t.size(), 2u) << c.affects;
        EXPECT_NEAR(t[1] - t[0], c.interval, 0.05f) << c.affects;
    }
}

TEST_F(EnemyBaseTest, EnemyStandingAtTheLaneEndHoldsBackTheNextEgg) {
    LoadBattle([this] { BuildField(25, {.spawnRate = 1, .eggs = {&egg}}); });
    RecordDrops();
    Creature* blocker = PutCreature(content::EnemyCreaturePrefab(0), 1.0);
    // Both the creature and its spline follower have a speed; both are zeroed so that the blocker
    // stays at the lane end.
    blocker->speed = 0;
    blocker->GetComponent<hf::SplineFollower>()->speed = 0;
    // Called to start the game and run three seconds; the returned times are not needed.
    EggTimes(3);
    EXPECT_TRUE(dropTimes.empty());
    hf::Destroy(&blocker->gameObject());
    // The egg due at once still finds the base blocked until its next look at the spawn area, so
    // it is refused; the one after lands.
    RunSeconds(1.1f);
    EXPECT_EQ(dropTimes.size(), 1u);
}

TEST_F(EnemyBaseTest, EveryHitPaysTwentyAndCountsOneDamage) {
    LoadBattle([this] { BuildField(); });
    MissionSO* damage = ActiveMission("Damage");
    MissionSO* earn = ActiveMission("Earn");
    // Money is compared as a difference, so the test does not depend on the starting balance.
    float money = SaveData::Money();
    // Hits of 5 and 0.5 count the same: 20 money and one step of the damage mission each, 40 and 2
    // in total.
    enemyBase->TakeDamage(5);
    enemyBase->TakeDamage(0.5f);
    EXPECT_FLOAT_EQ(SaveData::Money() - money, 40);
    EXPECT_EQ(damage->Progress, 2);
    EXPECT_EQ(earn->Progress, 40);
    EXPECT_EQ(haptics->Count(hf::HapticKind::SoftImpact), 0);
    EXPECT_EQ(haptics->Count(hf::HapticKind::LightImpact), 2);
}

TEST_F(EnemyBaseTest, RefusedEggIsNotLeftBehind) {
    int made = 0;
    // Counts every egg built, including one that the base then refuses, which the drop events do
    // not show.
    hf::Prefab counted{"CountedEgg", [&](hf::GameObject& root) {
                           ++made;
                           egg.build(root);
                       }};
    LoadBattle([this, &counted] { BuildField(25, {.spawnRate = 1, .eggs = {&counted}}); });
    EventManager::TriggerEvent(Events::OnGameStarted);
    // The first egg cracks for 2 s, so the one due a second later finds the base busy.
    RunSeconds(2.5f);
    // Two built but one dropped means that exactly one egg was refused.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(events->eggsDropped.size(), 1u);
    int eggsUnder = 0;
    for (hf::Transform* child : enemyBase->transform().children())
        eggsUnder += child->gameObject().GetComponent<Egg>() != nullptr;
    EXPECT_EQ(eggsUnder, 0);
}

}  // namespace
}  // namespace battletest
