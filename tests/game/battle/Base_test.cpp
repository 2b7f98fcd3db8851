/*
 * Drives the two bases directly on the kit's small field, without the board or the pointer, and
 * reads the results from the recorded bus events, the haptics, the sounds and the bases' own
 * state. Eggs go in through OnDropped or OnDrop and come out as creatures after a crack of about 2
 * s. Damage goes in through TakeDamage, and a death brings its outcome about 2.25 s later. Many
 * tests therefore check just before and just after such a moment to pin the delay down.
 */
#include "game/battle/Base.h"

#include "game/battle/BattleKit.h"
#include "game/framework/EventManager.h"
#include "game/framework/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/spline/SplineFollower.h"

namespace battletest {
namespace {

class BaseTest : public BattleFixture {
protected:
    // EggOf keeps a reference to the creature prefab, not a copy, so the prefab passed in has to
    // outlive every egg made from this template.
    hf::Prefab egg = EggOf(content::PlayerCreaturePrefab(0));

    // Hands a new egg straight to the player's base and returns it whether or not the base took
    // it. Tests tell the two apart by playerSlot, which is set on an accepted egg and left false
    // on a refused one.
    hf::GameObject* DropEgg() {
        hf::GameObject* e = hf::Instantiate(egg, {3, 0, -3}, hf::Quat::Identity());
        playerBase->OnDropped(e);
        return e;
    }
};

TEST_F(BaseTest, AcceptedEggHatchesItsCreatureOnTheLaneAfterTheCrack) {
    LoadBattle([this] { BuildField(); });
    // A creature walks only once the battle has started, so without this event the last check of
    // the test would see it standing still.
    ZarnokGame::EventSystem::EventManager::TriggerEvent(Events::OnGameStarted);
    hf::GameObject* e = DropEgg();
    EXPECT_EQ(events->eggsDropped, std::vector<hf::GameObject*>{e});
    EXPECT_EQ(haptics->Count(hf::HapticKind::LightImpact), 1);
    EXPECT_EQ(Heard("drop"), 1);
    EXPECT_EQ(e->transform().parent(), nullptr);
    EXPECT_TRUE(e->GetComponent<Egg>()->playerSlot);

    // 1.9 s is just short of the crack and the next 0.2 s takes it to 2.1 s, so the hatching is
    // held between those two times.
    RunSeconds(1.9f);
    EXPECT_EQ(LiveCreatures(Alliance::Player), 0);
    RunSeconds(0.2f);
    ASSERT_EQ(playerBase->SpawnedCreatures().size(), 1u);
    Creature* c = playerBase->SpawnedCreatures()[0].get();
    EXPECT_EQ(playerBase->CurrentEgg(), nullptr);
    float z = c->transform().position().z;
    RunSeconds(1);
    EXPECT_GT(c->transform().position().z, z + 0.8f) << "walks towards the enemy";
}

TEST_F(BaseTest, AnEggStillCrackingWhenTheEnemyBaseFallsReleasesNothingAndLaterEggsAreRefused) {
    LoadBattle([this] { BuildField(); });
    ZarnokGame::EventSystem::EventManager::TriggerEvent(Events::OnGameStarted);
    DropEgg();
    RunSeconds(1);
    // One second into the crack. The 2 s run after it would bring the egg well past its hatching
    // time if the fallen base had not stopped it.
    enemyBase->TakeDamage(enemyBase->health);
    RunSeconds(2);
    EXPECT_TRUE(playerBase->SpawnedCreatures().empty());
    EXPECT_EQ(LiveCreatures(Alliance::Player), 0);
    EXPECT_EQ(playerBase->CurrentEgg(), nullptr);

    // Taken now, it would hatch nothing: the board keeps it for the next level instead.
    hf::GameObject* late = DropEgg();
    EXPECT_EQ(events->eggsDropped.size(), 1u);
    EXPECT_FALSE(late->GetComponent<Egg>()->playerSlot) << "untouched: the board takes it back";
}

// A creature that stands (stopped behind another one that has since gone) and then senses the base
// beyond its reach must walk on to it, or the lane locks up.
TEST_F(BaseTest, AStandingCreatureThatSensesTheBaseOutOfReachWalksOnToIt) {
    LoadBattle([this] { BuildField(); });
    // The lead is an enemy, so it walks the lane in reverse: fraction 0.03 is ahead of 0.06. The
    // hits are filled in by hand, which makes the outcome independent of what the creature's own
    // sensing finds.
    hf::Ref<Creature> lead(PutCreature(content::EnemyCreaturePrefab(0), 0.06));
    auto* follower = lead->GetComponent<hf::SplineFollower>();
    hf::RaycastHit friendAhead;
    friendAhead.collider = PutCreature(content::EnemyCreaturePrefab(0), 0.03)->GetComponent<hf::Collider>();
    friendAhead.distance = 0.3f;
    lead->OnHit(friendAhead);
    // Makes sure the creature really stands; if it had never stopped, the final check would pass
    // without proving anything.
    ASSERT_FALSE(follower->follow);
    hf::RaycastHit base;
    base.collider = playerBase->GetComponent<hf::Collider>();
    base.distance = lead->baseAttackRange + 0.2f;
    lead->OnHit(base);
    EXPECT_TRUE(follower->follow);
}

TEST_F(BaseTest, SecondEggWhileTheFirstCracksIsRefused) {
    LoadBattle([this] { BuildField(); });
    DropEgg();
    hf::GameObject* second = DropEgg();
    EXPECT_EQ(events->eggsDropped.size(), 1u);
    EXPECT_FALSE(second->GetComponent<Egg>()->playerSlot) << "untouched: the board takes it back";
}

TEST_F(BaseTest, OnlyThePlayersBaseTakesEggsFromTheBoard) {
    LoadBattle([this] { BuildField(); });
    hf::GameObject* e = hf::Instantiate(egg, {3, 0, -3}, hf::Quat::Identity());
    // The board's drops arrive through OnDrop, while DropEgg goes past it to OnDropped. The same
    // egg is offered to both bases, so the enemy's refusal must also leave it fit for the
    // player's.
    enemyBase->OnDrop(*e, hf::DropResult{e, {}});
    EXPECT_TRUE(events->eggsDropped.empty());
    playerBase->OnDrop(*e, hf::DropResult{e, {}});
    EXPECT_EQ(events->eggsDropped.size(), 1u);
}

TEST_F(BaseTest, EggCannotLandWhileTheSpawnAreaIsOccupied) {
    LoadBattle([this] { BuildField(); });
    Creature* c = PutCreature(content::PlayerCreaturePrefab(0), 0);
    // Both speeds are zeroed so that the creature stays at the start of the lane and keeps the
    // spawn area occupied.
    c->gameObject().GetComponent<hf::SplineFollower>()->speed = 0;
    c->speed = 0;
    RunSeconds(0.6f);
    EXPECT_FALSE(playerBase->IsAvailable());
    EXPECT_EQ(playerBase->nest->color, hf::Color::Red());
    DropEgg();
    EXPECT_TRUE(events->eggsDropped.empty());

    hf::Destroy(&c->gameObject());
    RunSeconds(0.6f);
    EXPECT_TRUE(playerBase->IsAvailable());
    EXPECT_EQ(playerBase->nest->color, hf::Color::Rgb(0x8B5A2B)) << "the nest's own colour again";
    DropEgg();
    EXPECT_EQ(events->eggsDropped.size(), 1u);
}

TEST_F(BaseTest, SpeedBoostDuringTheCrackReleasesTheCreatureSooner) {
    LoadBattle([this] { BuildField(); });
    DropEgg();
    // 0.5 s at normal speed and 0.8 s at double speed make 2.1 s of cracking. Without the boost
    // only 1.3 s would have passed and the egg would still be closed.
    RunSeconds(0.5f);
    EventManager::TriggerEvent(Events::OnSpeedChanged, 2.0f);
    // 1.5 s of crack left at double speed: out after 0.75 s more, not 1.5 s.
    RunSeconds(0.8f);
    EXPECT_EQ(playerBase->SpawnedCreatures().size(), 1u);
}

TEST_F(BaseTest, FifthHitOfFiveKillsADefaultBase) {
    LoadBattle([this] { BuildField(); });
    // Each strike takes 5 of the 25 health, so four leave 5 and the fifth reaches exactly 0, which
    // has to count as dead.
    for (int i = 0; i < 4; ++i) enemyBase->TakeDamage(Creature::kBaseDamage);
    EXPECT_FALSE(enemyBase->IsDead());
    enemyBase->TakeDamage(Creature::kBaseDamage);
    EXPECT_TRUE(enemyBase->IsDead());
    EXPECT_FALSE(enemyBase->enabled());
    EXPECT_EQ(events->Count("OnEnemyBaseDestroyed"), 1);
    EXPECT_EQ(Heard("win"), 1);
    RunSeconds(2.2f);
    EXPECT_EQ(events->Count("OnGameFinished"), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(events->Count("OnGameFinished"), 1);
    enemyBase->TakeDamage(5);  // dead: ignored
    EXPECT_FLOAT_EQ(enemyBase->healthBar->Value(), 0);
}

TEST_F(BaseTest, RefillOfferIsAskedForAtHalfHealthOrLess) {
    struct Case {
        float damage;
        int offers;
    };
    // Both damages are exact in binary, so the second case lands on the limit itself and shows
    // that half health is included.
    for (Case c : {Case{12.25f, 0}, Case{12.5f, 1}}) {  // 0.51 and exactly 0.5 of 25
        // Every load makes a new base and a new event recorder, so the second case starts at full
        // health with no offers counted.
        LoadBattle([this] { BuildField(); });
        playerBase->TakeDamage(c.damage);
        EXPECT_EQ(events->OfferCount("RV_RefillHealth"), c.offers) << c.damage;
    }
}

TEST_F(BaseTest, PlayerBaseFailsTheLevelWhenTheReviveOfferIsOnCooldownOrMissing) {
    for (bool missing : {false, true}) {
        // Without an offer to make, the base has to raise the loss itself, and after the same
        // delay as in a fight with the revive available.
        LoadBattle([this] { BuildField(); });
        auto& offers = OfferManager::Instance();
        if (missing) {
            // Nothing could raise an outcome then: the level would never end.
            std::erase_if(offers.offers, [](OfferSO* o) { return o->key == "RV_Revive"; });
        } else {
            offers.SetCooldown("RV_Revive");
        }
        playerBase->TakeDamage(25);
        EXPECT_TRUE(playerBase->IsDead());
        RunSeconds(2.2f);
        EXPECT_EQ(events->Count("OnGameFailed"), 0) << "only 2.25 s after the death";
        RunSeconds(0.1f);
        EXPECT_EQ(events->Count("OnGameFailed"), 1) << (missing ? "missing" : "on cooldown");
        EXPECT_EQ(events->OfferCount("RV_Revive"), 0);
    }
}

TEST_F(BaseTest, PlayerBaseDeathOffersTheReviveAndOnReviveRestoresIt) {
    struct Case {
        const char* scene;
        float deadZ;  // the parts' turn about z once fallen: -90, none in a boss level
    };
    for (Case c : {Case{"Scenes/Level_1.scene", 270}, Case{"Scenes/Level_5_Boss.scene", 0}}) {
        LoadBattle([this, c] {
            BuildField();
            auto* levels = hf::GameObject::Create("LevelManager")->AddComponent<ZarnokGame::LevelSystem::LevelManager>();
            // The case's scene is the only one listed, so it alone decides whether the base sees a
            // boss level.
            levels->LevelScenes = {c.scene};
        });
        hf::Transform& body = playerBase->animators[0]->transform();
        // 5 more than the base has. The revive must bring the bar back to the full 25, not to 25
        // less the excess.
        playerBase->TakeDamage(30);
        RunSeconds(2.3f);
        EXPECT_EQ(events->OfferCount("RV_Revive"), 1);
        EXPECT_EQ(events->Count("OnGameFailed"), 0);
        EXPECT_NEAR(body.localRotation().EulerAngles().z, c.deadZ, 0.5f) << c.scene;

        EventManager::TriggerEvent(Events::OnRevive);
        RunSeconds(0.5f);
        EXPECT_FALSE(playerBase->IsDead());
        EXPECT_TRUE(playerBase->enabled());
        EXPECT_FLOAT_EQ(playerBase->healthBar->Value(), 25);
        EXPECT_NEAR(body.localRotation().EulerAngles().z, 0, 0.5f) << c.scene;
        EXPECT_EQ(playerBase->character->color, hf::Color::Rgb(0x3D7DD8));
    }
}

TEST_F(BaseTest, DeathRemovesTheBasesOwnCreaturesOnly) {
    LoadBattle([this] { BuildField(); });
    DropEgg();
    RunSeconds(2.1f);
    hf::Ref<Creature> own = playerBase->SpawnedCreatures().at(0);
    // Same side, but put on the lane by hand, so it is not among the base's SpawnedCreatures and
    // has to outlive it.
    hf::Ref<Creature> other = PutCreature(content::PlayerCreaturePrefab(0), 0.6);
    playerBase->TakeDamage(25);
    RunSeconds(0.3f);
    // A Ref turns false once its object is destroyed, so both can still be tested after the death.
    EXPECT_FALSE(own);
    EXPECT_TRUE(other);
}

TEST_F(BaseTest, EnemyBaseEggsAnnounceAndBuzzButMakeNoDropSound) {
    hf::Prefab enemyEgg = EggOf(content::EnemyCreaturePrefab(0));
    LoadBattle([this, &enemyEgg] { BuildField(25, {.eggs = {&enemyEgg}}); });
    EventManager::TriggerEvent(Events::OnGameStarted);
    // Long enough for the enemy to drop its first egg but not a second; the 2.1 s further on cover
    // that egg's crack.
    RunSeconds(8.6f);
    ASSERT_EQ(events->eggsDropped.size(), 1u);
    EXPECT_FALSE(events->eggsDropped[0]->GetComponent<Egg>()->playerSlot);
    EXPECT_EQ(haptics->Count(hf::HapticKind::LightImpact), 1);
    EXPECT_EQ(Heard("drop"), 0);
    RunSeconds(2.1f);
    ASSERT_EQ(enemyBase->SpawnedCreatures().size(), 1u);
    EXPECT_EQ(enemyBase->SpawnedCreatures()[0]->alliance, Alliance::Enemy);
}

}  // namespace
}  // namespace battletest
