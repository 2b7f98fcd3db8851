/*
 * Runs battles in simulated time to check how a turret picks targets, times its shots and follows
 * speed changes, what its bullets do on arrival, and how a turret platform is bought. Load builds
 * a scene with one counting turret; the turret tests place enemies, advance time with Run,
 * RunSeconds or RunUntil, and read `shots` and `targets`, which the turret's override fills as it
 * fires. Both belong to the fixture and outlive a scene, so a test that loads or measures twice
 * has to reset the counter itself.
 */
#include "game/battle/Turret.h"

#include "game/battle/BattleKit.h"
#include "game/battle/Bullet.h"
#include "game/battle/TurretPlatform.h"
#include "platform/core/Log.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/ui/Text.h"

namespace battletest {
namespace {

class TurretTest : public BattleFixture {
protected:
    int shots = 0;
    // Grows together with `shots` but is not cleared where a test resets that counter, so the
    // indexes match only up to the first reset.
    std::vector<hf::Ref<Creature>> targets;

    /// A turret at the origin whose shots are counted (the real bullet flies too).
    struct CountingTurret : Turret {
        TurretTest* test = nullptr;
        void AnimateAndSpawn(Creature* closest) override {
            // A call without a target is passed on to the base class but not counted as a shot.
            if (closest) {
                ++test->shots;
                test->targets.emplace_back(closest);
            }
            Turret::AnimateAndSpawn(closest);
        }
    };
    hf::Ref<CountingTurret> turret;
    /// A bullet with the default fields: speed 2, damage 5.
    hf::Prefab bullet{"TestBullet", [](hf::GameObject& root) {
                          root.AddComponent<hf::SphereCollider>()->radius = 0.1f;
                          root.AddComponent<Bullet>();
                      }};

    void Load(std::function<void()> more = {}) {
        LoadBattle([this, more] {
            auto* t = hf::GameObject::Create("Turret")->AddComponent<CountingTurret>();
            // Must be set before the turret first fires at something, because the override writes
            // through this pointer unchecked.
            t->test = this;
            t->attackSpeed = 1;
            t->range = 3;
            t->bullet = &bullet;
            turret = t;
            // Runs inside the scene callback once the turret is fully set up; Load() without an
            // argument leaves the function empty, hence the check.
            if (more) more();
        });
    }
    /// An enemy standing still at `at`.
    Creature* Enemy(hf::Vec3 at, float health = 1000) {
        hf::GameObject* go = hf::Instantiate(content::EnemyCreaturePrefab(0), at, hf::Quat::Identity());
        Creature* c = go->GetComponent<Creature>();
        c->health = health;
        return c;
    }
};

TEST_F(TurretTest, FiresOncePerAttackSpeedAndTwiceAsOftenAtDoubleSpeed) {
    // At 5 damage a hit, the default 1000 health lasts 200 hits, so the target outlives both
    // measurements.
    Load([this] { Enemy({0, 0, 2}); });
    RunSeconds(4.0f);
    // Four seconds at one shot per second give 3 or 4, depending on where the first shot falls in
    // the window; double speed makes that 7 or 8.
    EXPECT_GE(shots, 3);
    EXPECT_LE(shots, 4);
    shots = 0;
    EventManager::TriggerEvent(Events::OnSpeedChanged, 2.0f);
    RunSeconds(4.0f);
    EXPECT_GE(shots, 7);
    EXPECT_LE(shots, 8);
}

TEST_F(TurretTest, BulletLeavesAfterTheSpawnDelayDividedByTheSpeed) {
    struct Case {
        float speed, delay;
    };
    for (Case c : {Case{1, 0.25f}, Case{2, 0.125f}}) {
        // Without the reset, the second pass would take the first pass's shot for its own and
        // start timing too early.
        shots = 0;
        Load([this] { Enemy({0, 0, 2}); });
        // Sent after each Load, because it is the newly built turret that has to hear it. The
        // expected delays are 0.25 / 1 and 0.25 / 2 = 0.125.
        EventManager::TriggerEvent(Events::OnSpeedChanged, c.speed);
        ASSERT_TRUE(RunUntil([&] { return shots > 0; }, 3));
        float shotAt = engine->time().unscaledTime;
        ASSERT_TRUE(RunUntil([&] { return !engine->FindObjectsOfType<Bullet>().empty(); }, 1));
        EXPECT_NEAR(engine->time().unscaledTime - shotAt, c.delay, 0.03f) << c.speed;
    }
}

TEST_F(TurretTest, TargetsTheNearestEnemyStrictlyWithinRangeFirstListedOnTies) {
    Creature* first = nullptr;
    Load([&] {
        Enemy({0, 0, 3});  // exactly at range: never a target
        first = Enemy({2, 0, 0});
        // Also 2 away from the turret, so distance cannot decide and the order of creation does.
        Enemy({-2, 0, 0});
    });
    ASSERT_TRUE(RunUntil([&] { return shots > 0; }, 2));
    EXPECT_EQ(targets[0].get(), first);
}

TEST_F(TurretTest, NoTargetInRangeMeansNoShotUntilOneComes) {
    Load([this] { Enemy({0, 0, 3}); });
    RunSeconds(2);
    EXPECT_EQ(shots, 0);
    Enemy({0, 0, 1});
    Run(3);
    EXPECT_EQ(shots, 1) << "fires at once: it was due all along";
}

TEST_F(TurretTest, BulletDamagesTheCreatureItHitsAndGoesBackToThePool) {
    hf::Ref<Creature> victim;
    Load([&] { victim = Enemy({0, 0, 2}, 100); });
    ASSERT_TRUE(RunUntil([&] { return victim->health < 100; }, 3));
    // One hit at the default damage: 100 - 5 = 95.
    EXPECT_FLOAT_EQ(victim->health, 95);
    Run(1);
    EXPECT_TRUE(engine->FindObjectsOfType<Bullet>().empty());
    // One free instance shows that the bullet was returned to the pool rather than destroyed.
    EXPECT_EQ(engine->pool().FreeCount(bullet), 1u);
}

TEST_F(TurretTest, BulletWhoseTargetDiesInFlightDealsNothing) {
    hf::Ref<Creature> victim;
    // Just inside the range of 3, which gives the bullet a long flight and leaves time to kill the
    // target first.
    Load([&] { victim = Enemy({0, 0, 2.9f}, 100); });
    ASSERT_TRUE(RunUntil([&] { return !engine->FindObjectsOfType<Bullet>().empty(); }, 3));
    victim->Die();
    // Read after Die, so that anything Die does to the health is not mistaken for bullet damage.
    float health = victim->health;
    Run(5);
    EXPECT_TRUE(engine->FindObjectsOfType<Bullet>().empty());
    EXPECT_FLOAT_EQ(victim->health, health);
}

TEST_F(TurretTest, FreePlatformBuildsWithoutMoneyAndAShortPurseIsRefused) {
    struct Case {
        const char* language;
        float cost, money;
        const char* label;
        bool built;
        float moneyAfter;
    };
    for (Case c : {Case{"en", 0, 50, "TURRET FREE", true, 50}, Case{"en", 100, 99, "TURRET $ 100", false, 99},
                   Case{"en", 100, 150, "TURRET $ 100", true, 50}, Case{"tr", 0, 50, "TARET BEDAVA", true, 50},
                   Case{"tr", 100, 99, "TARET $ 100", false, 99}}) {
        // Language and money are set before the battle is built, since the price label is checked
        // as soon as it has loaded.
        engine->services().device = std::make_unique<hf::DesktopDeviceInfo>(c.language);
        SaveData::SetMoney(c.money);
        TurretPlatform* platform = nullptr;
        LoadBattle([&] { platform = content::battlefield::BuildTurretPlatform({0, 0, 0}, c.cost); });
        EXPECT_EQ(platform->costText->text, c.label);
        // Created anew in each pass, so a refusal logged by an earlier case cannot satisfy this
        // one.
        hf::LogCapture log;
        platform->OnClick();
        EXPECT_EQ(bool(platform->active), c.built) << c.cost << " " << c.money;
        EXPECT_FLOAT_EQ(SaveData::Money(), c.moneyAfter);
        EXPECT_EQ(log.Contains("Not enough money"), !c.built);
        EXPECT_EQ(platform->costText->gameObject().activeSelf(), !c.built) << "a bought platform has no price";
        platform->OnClick();
        EXPECT_FLOAT_EQ(SaveData::Money(), c.moneyAfter) << "one turret per platform";
        EventManager::TriggerEvent(Events::OnGameFinished);  // the next case's battle starts empty
    }
}

TEST_F(TurretTest, LostGameIsOnlyLogged) {
    Load();
    hf::LogCapture log;
    EventManager::TriggerEvent(Events::OnGameFailed);
    EXPECT_TRUE(log.Contains("Game failed"));
}

}  // namespace
}  // namespace battletest
