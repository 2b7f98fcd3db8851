/*
 * Puts creatures on a small battlefield and checks what they do as time passes: queue behind an
 * ally, trade blows, strike a base, die and pay out. Tests build the field inside LoadBattle,
 * place creatures at a fraction of the lane with PutCreature, then advance the clock or call the
 * creature directly and look at health, money, missions and animator state. Creatures that may be
 * removed while the clock runs are held in hf::Ref, which tests false once its object is gone.
 */
#include "game/battle/Creature.h"

#include "content/data/CreatureStats.h"
#include "game/battle/BattleKit.h"
#include "game/board/Speeder.h"
#include "game/framework/LevelManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/anim/Animator.h"

namespace battletest {
namespace {

using ZarnokGame::LevelSystem::LevelManager;

class CreatureTest : public BattleFixture {
protected:
    // Pinned to 1 so that the sums expected below come from the damage and the boss factor alone.
    void SetUp() override { SaveData::IncomeMultiplier = 1; }

    static hf::Animator* AnimatorOf(Creature* c) { return c->gameObject().GetComponentInChildren<hf::Animator>(); }
};

TEST_F(CreatureTest, SecondOfTwoAlliesWaitsBehindTheFirstAndNeverAttacksIt) {
    LoadBattle([this] { BuildField(); });
    Creature* front = PutCreature(content::PlayerCreaturePrefab(0), 0.5);
    Creature* back = PutCreature(content::PlayerCreaturePrefab(0), 0.4);
    // Both speeds are zeroed, the follower's and the creature's own, so that the front ally stays
    // put for the whole run.
    front->GetComponent<hf::SplineFollower>()->speed = 0;
    front->speed = 0;
    RunSeconds(3);
    // More than 0.8 shows that the back ally stopped short of the front one; less than 1.8 shows
    // that it did walk up and not merely stay where it was put.
    float gap = front->transform().position().z - back->transform().position().z;
    EXPECT_GT(gap, 0.8f);
    EXPECT_LT(gap, 1.8f) << "it came up behind";
    EXPECT_FALSE(back->IsAttacking());
    EXPECT_FALSE(AnimatorOf(back)->GetBool("IsWalking"));
    EXPECT_FLOAT_EQ(front->health, content::FindCreatureStats(Alliance::Player, 0).health);
}

TEST_F(CreatureTest, OpponentsFightOnTheHitFrameUntilOneDies) {
    LoadBattle([this] { BuildField(); });
    hf::Ref<Creature> strong = PutCreature(content::PlayerCreaturePrefab(2), 0.4);
    hf::Ref<Creature> weak = PutCreature(content::EnemyCreaturePrefab(0), 0.6);
    // The ref is tested first, so IsDead is not called through it once the body has been removed.
    ASSERT_TRUE(RunUntil([&] { return !weak || weak->IsDead(); }, 10));
    ASSERT_TRUE(strong);
    EXPECT_FALSE(strong->IsDead());
    EXPECT_LT(strong->health, content::FindCreatureStats(Alliance::Player, 2).health) << "the ghost struck back";
    // Half a second is shorter than the two seconds a body stays, so the winner has to start
    // walking while the loser still lies there.
    RunSeconds(0.5f);
    EXPECT_TRUE(AnimatorOf(strong.get())->GetBool("IsWalking")) << "walks on past the body";
}

TEST_F(CreatureTest, HitEnemyPaysItsDamageTimesTheBossMultiplierAndEarnsWithout) {
    struct Case {
        const char* scene;
        float paid;
    };
    // The scene list holds just the tested scene, and that path is all that differs between the
    // cases. A hit of 10 pays 10 in Level_1 and 20 in Level_5_Boss, while the Earn mission counts
    // 10 in both.
    for (Case c : {Case{"Scenes/Level_1.scene", 10}, Case{"Scenes/Level_5_Boss.scene", 20}}) {
        LoadBattle([this, c] {
            BuildField();
            auto* levels = hf::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
            levels->LevelScenes = {c.scene};
        });
        // Forgets the sounds of the previous case, so that exactly one "hit" can be expected
        // below.
        audio->Clear();
        MissionSO* earn = ActiveMission("Earn");
        MissionSO* kill = ActiveMission("Kill");
        Creature* enemy = PutCreature(content::EnemyCreaturePrefab(0), 0.5);
        // Less than the 10 damage dealt, so the test also shows that the payout follows the full
        // hit and not the 4 health that was left.
        enemy->health = 4;
        float money = SaveData::Money();
        EXPECT_TRUE(enemy->TakeDamage(10));
        EXPECT_FLOAT_EQ(SaveData::Money() - money, c.paid) << c.scene;
        EXPECT_EQ(earn->Progress, 10) << c.scene;
        EXPECT_EQ(kill->Progress, 1);
        EXPECT_EQ(Heard("hit"), 1);
        enemy->TakeDamage(3);  // a corpse still pays, and still dies only once
        EXPECT_EQ(earn->Progress, 13);
        EXPECT_EQ(kill->Progress, 1);
    }
}

TEST_F(CreatureTest, ReachingTheOpposingBaseDealsFiveAndIsNoDeath) {
    LoadBattle([this] { BuildField(); });
    MissionSO* sacrifice = ActiveMission("Sacrifice");
    // Player creatures walk towards 1 and enemies towards 0, so 0.95 is just short of the enemy
    // base. The next test mirrors this with 0.05.
    hf::Ref<Creature> c = PutCreature(content::PlayerCreaturePrefab(7), 0.95);
    int deaths = 0;
    c->onDeath.Connect([&] { ++deaths; });
    ASSERT_TRUE(RunUntil([&] { return !c; }, 5));
    EXPECT_FLOAT_EQ(enemyBase->healthBar->Value(), 20) << "5, not the dragon's 320";
    // Removal at the base does not count as dying: neither onDeath nor the Sacrifice mission may
    // notice it.
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(sacrifice->Progress, 0);
}

TEST_F(CreatureTest, EnemyReachingThePlayersBaseDealsFive) {
    LoadBattle([this] { BuildField(); });
    hf::Ref<Creature> c = PutCreature(content::EnemyCreaturePrefab(0), 0.05);
    ASSERT_TRUE(RunUntil([&] { return !c; }, 5));
    EXPECT_FLOAT_EQ(playerBase->healthBar->Value(), 20);
}

TEST_F(CreatureTest, GameSpeedDoublesWalkingAndAnimationAndAppliesToNewCreatures) {
    LoadBattle([this] { BuildField(); });
    Creature* before = PutCreature(content::PlayerCreaturePrefab(0), 0.1);
    float base = before->GetComponent<hf::SplineFollower>()->speed;
    Speeder::Instance().Boost();
    EXPECT_FLOAT_EQ(before->GetComponent<hf::SplineFollower>()->speed, 2 * base);
    EXPECT_FLOAT_EQ(AnimatorOf(before)->GetFloat("Speed"), 2);
    // Created while the boost is running, so it must pick up the doubled speed without having
    // heard the change itself.
    Creature* during = PutCreature(content::PlayerCreaturePrefab(0), 0.5);
    EXPECT_FLOAT_EQ(during->GetComponent<hf::SplineFollower>()->speed, 2 * base);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(during->GetComponent<hf::SplineFollower>()->speed, base);
}

TEST_F(CreatureTest, LeavingTheLaneWithoutMeetingTheBaseRemovesItAFifthOfASecondLater) {
    LoadBattle([this] { BuildField(); });
    // With the base switched off nothing stops the creature at the lane's end; otherwise it would
    // strike the base and be removed there.
    enemyBase->gameObject().SetActive(false);
    hf::Ref<Creature> c = PutCreature(content::PlayerCreaturePrefab(0), 0.99);
    ASSERT_TRUE(RunUntil([&] { return c->GetComponent<hf::SplineFollower>()->GetPercent() >= 1.0; }, 2));
    // The two checks bracket the delay: still there about 0.1 s after the end of the lane, gone
    // after about 0.25 s.
    RunSeconds(0.1f);
    EXPECT_TRUE(c);
    RunSeconds(0.15f);
    EXPECT_FALSE(c);
}

TEST_F(CreatureTest, DeathTurnsItGreysItStopsItAndRemovesItTwoSecondsLater) {
    LoadBattle([this] { BuildField(); });
    hf::Ref<Creature> c = PutCreature(content::PlayerCreaturePrefab(0), 0.3);
    MissionSO* sacrifice = ActiveMission("Sacrifice");
    // Called twice on purpose: a second death must be ignored, or Sacrifice would count 2.
    c->Die();
    c->Die();
    EXPECT_EQ(sacrifice->Progress, 1);
    // Checked before any time passes: the body must stop walking and colliding at once, not when
    // its fall ends.
    EXPECT_FALSE(c->GetComponent<hf::SplineFollower>()->enabled());
    EXPECT_FALSE(c->GetComponent<hf::CapsuleCollider>()->enabled());
    RunSeconds(0.6f);
    EXPECT_NEAR(c->transform().localRotation().EulerAngles().z, 90, 0.5f);
    EXPECT_EQ(c->renderer->color, *c->deadMat);
    // Brings the time since death to 2.1 s, just past the two-second removal.
    RunSeconds(1.5f);
    EXPECT_FALSE(c);
}

}  // namespace
}  // namespace battletest
