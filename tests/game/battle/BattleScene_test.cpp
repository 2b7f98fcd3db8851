// The battle scene of the content, played through the pointer: buy eggs on the board, drag them
// onto the base, start the battle, and win or lose it.
#include <gtest/gtest.h>

#include <functional>

#include "content/data/LoadLevels.h"
#include "content/BuildList.h"
#include "content/EngineSetup.h"
#include "content/data/GameData.h"
#include "content/prefabs/Battlefield.h"
#include "game/ads/CanvasSuccess.h"
#include "game/ads/RV_RevivePanel.h"
#include "game/battle/Base.h"
#include "game/battle/BattleKit.h"
#include "game/battle/CanvasFail.h"
#include "game/battle/Creature.h"
#include "game/battle/EnemyBase.h"
#include "game/battle/HealthBar.h"
#include "game/battle/TurretPlatform.h"
#include "game/board/Slot.h"
#include "game/board/UpgradeableSlot.h"
#include "game/framework/EventManager.h"
#include "game/framework/LevelManager.h"
#include "game/ui/ActionFeedback.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace battletest {
namespace {

// Plays the shipped scenes instead of the hand-built field, so OpenLevel takes the place of
// LoadBattle and finds the bases in the loaded scene. The fixture's lane stays null here, which
// rules out PutCreature; tests that need an extra creature instantiate the prefab themselves.
class BattleSceneTest : public BattleFixture {
protected:
    // The base fixture has already defined the layers. The engine setup, the game data and the
    // build list have to be in place before OpenLevel, which loads scenes by their index in that
    // list.
    BattleSceneTest() {
        content::ConfigureEngine(*engine);
        content::LoadGameData(engine->assets(), hf::AssetsDir() / "data");
        engine->SetBuildList(content::BuildList());
    }

    /// Boots into the splash scene (which starts the level manager for the run), then opens `level`.
    void OpenLevel(const char* level) {
        engine->LoadSceneNow(0);
        engine->LoadSceneNow(engine->BuildIndexOf(level));
        // Added after the load, so each opening counts from zero and events raised while the scene
        // loads are not in the log.
        events = hf::GameObject::Create("Events")->AddComponent<BattleEvents>();
        Run(2);
        // Cleared first, so that a scene without a player's base fails the check below instead of
        // passing on a reference from the level opened before.
        playerBase = nullptr;
        for (Base* b : engine->FindObjectsOfType<Base>()) {
            if (b->isPlayer) playerBase = b;
        }
        enemyBase = engine->FindObjectOfType<EnemyBase>();
        ASSERT_TRUE(playerBase && enemyBase);
        // Taps sent while the curtain still covers the screen would not stand for play, so the
        // level is handed over after it.
        RunSeconds(1.5f);  // the loading curtain opens
    }

    // Returns the first upgradeable slot whose merge slot has a level above 0, or null when none
    // has one yet.
    Slot* Spawner() {
        for (UpgradeableSlot* u : engine->FindObjectsOfType<UpgradeableSlot>())
            if (u->mergeSlot && u->mergeSlot->level > 0) return u->mergeSlot.get();
        return nullptr;
    }
    /// Buys an egg on the first spawner slot and drags it onto the player's base. False when there
    /// was no egg to drag (no money, or the slot was still full).
    bool BuyAndDrop() {
        Slot* spawner = Spawner();
        if (!spawner) return false;
        // An available slot is an empty one, and a tap on it buys. An egg still lying there from
        // an earlier refused drop is dragged again without paying. A slot that is still empty
        // after the tap means the purchase did not happen.
        if (spawner->IsAvailable()) TapWorld(spawner->anchor().position());
        if (spawner->IsAvailable()) return false;
        Drag(spawner->anchor().position() + hf::Vec3{0, 0.3f, 0},
             playerBase->eggPosition->transform().position());
        // True says only that an egg was dragged. Whether the base took it has to be read from the
        // recorded events or from CurrentEgg.
        return true;
    }
    // By default the lookup passes over inactive objects, so a hidden screen and one that does not
    // exist both count as not shown.
    bool Shown(const char* name) {
        hf::GameObject* go = engine->FindObjectByName(name);
        return go && go->activeInHierarchy();
    }
};

TEST_F(BattleSceneTest, EggDroppedOnTheBaseHatchesTwoSecondsLaterAndWalksTheLane) {
    OpenLevel("Level_1");
    TapButton("StartButton");
    ASSERT_TRUE(BuyAndDrop());
    EXPECT_EQ(events->eggsDropped.size(), 1u);
    EXPECT_NE(playerBase->CurrentEgg(), nullptr);
    RunSeconds(1.9f);
    EXPECT_EQ(LiveCreatures(Alliance::Player), 0);
    RunSeconds(0.2f);
    ASSERT_EQ(LiveCreatures(Alliance::Player), 1);
    Creature* c = playerBase->SpawnedCreatures().at(0).get();
    // Compares addresses, so it has to be the content's own first creature prefab, not merely one
    // that looks the same.
    EXPECT_EQ(c->gameObject().prefab(), &content::PlayerCreaturePrefab(0));
    float z = c->transform().position().z;
    RunSeconds(2);
    EXPECT_GT(c->transform().position().z, z + 1.5f);
}

TEST_F(BattleSceneTest, ACreatureHatchedBeforeTheStartWaitsThenReachesTheEnemyBaseForFive) {
    OpenLevel("Level_1");
    ASSERT_TRUE(BuyAndDrop());
    hf::Ref<Creature> c;
    // The crack takes about 2 s, so 3 s leaves room to spare, and the wait ends in the frame in
    // which the creature appears.
    ASSERT_TRUE(RunUntil([&] { return !playerBase->SpawnedCreatures().empty(); }, 3));
    c = playerBase->SpawnedCreatures()[0];
    float z = c->transform().position().z;
    RunSeconds(10);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->transform().position().z, z, 0.01f) << "the battle has not started";
    EXPECT_FLOAT_EQ(enemyBase->healthBar->Value(), enemyBase->health);

    TapButton("StartButton");
    // The creature is used up by its strike, so its Ref turning null marks the hit. It costs the
    // base 5, one strike's damage.
    ASSERT_TRUE(RunUntil([&] { return !c; }, 20)) << "the enemy's creatures start later: nothing stops it";
    EXPECT_FLOAT_EQ(enemyBase->healthBar->Value(), enemyBase->health - 5);
}

TEST_F(BattleSceneTest, TappedTurretPlatformBuildsATurretThatShootsEnemies) {
    OpenLevel("Level_1");
    TurretPlatform* platform = engine->FindObjectOfType<TurretPlatform>();
    ASSERT_NE(platform, nullptr);
    float money = SaveData::Money();
    TapWorld(platform->transform().position() + hf::Vec3{0, 0.3f, 0});
    ASSERT_TRUE(platform->active);
    EXPECT_FLOAT_EQ(SaveData::Money(), money - platform->cost);

    // An enemy walking past within range is shot at.
    hf::GameObject* go = hf::Instantiate(content::EnemyCreaturePrefab(0), platform->transform().position() + hf::Vec3{2.3f, 0, 0});
    hf::Ref<Creature> enemy = go->GetComponent<Creature>();
    // Far more health than the turret can take off in this time, so the enemy stays alive while
    // the condition reads it, and any hit shows as a value below 1000.
    enemy->health = 1000;
    ASSERT_TRUE(RunUntil([&] { return enemy->health < 1000; }, 5));
}

// The same store across scene loads stands in for a restart of the program on the same folder.
TEST_F(BattleSceneTest, ABoughtTurretStandsAgainWhenItsBattleReopensUntilTheLevelEnds) {
    for (const auto& ending : {Events::OnGameFinished, Events::OnGameFailed}) {
        SCOPED_TRACE(std::string(ending.name()));
        // Set anew for each ending, so that both rounds can pay for the turret and the sum after
        // the purchase is known exactly.
        SaveData::SetMoney(1000);
        OpenLevel("Level_1");
        TurretPlatform* platform = engine->FindObjectOfType<TurretPlatform>();
        ASSERT_NE(platform, nullptr);
        // Copied, because the platform goes away with its scene when the level is opened again;
        // for the same reason the pointer is looked up anew after each load.
        const float cost = platform->cost;
        TapWorld(platform->transform().position() + hf::Vec3{0, 0.3f, 0});
        ASSERT_TRUE(platform->active);

        OpenLevel("Level_1");
        platform = engine->FindObjectOfType<TurretPlatform>();
        EXPECT_TRUE(platform->active) << "the turret paid for is gone";
        EXPECT_FLOAT_EQ(SaveData::Money(), 1000 - cost) << "charged once";

        // Either ending must make the game forget the stored turret. The next opening would
        // otherwise put it up again, as the one before this did.
        ZarnokGame::EventSystem::EventManager::TriggerEvent(ending);
        OpenLevel("Level_1");
        EXPECT_FALSE(engine->FindObjectOfType<TurretPlatform>()->active) << "the level is over";
    }
}

// The scenes repeat: level 11 is fought on the first level's scene, and starts with its own platforms.
TEST_F(BattleSceneTest, ATurretBoughtInOneLevelIsNotStandingInAnotherOnTheSameScene) {
    OpenLevel("Level_1");
    TurretPlatform* platform = engine->FindObjectOfType<TurretPlatform>();
    TapWorld(platform->transform().position() + hf::Vec3{0, 0.3f, 0});
    ASSERT_TRUE(platform->active);
    // Level 11 opens the same scene with the same platform, so the scene alone cannot tell the two
    // purchases apart; the level number has to count as well.
    SaveData::SetCurrentLevel(11);
    OpenLevel("Level_1");
    EXPECT_FALSE(engine->FindObjectOfType<TurretPlatform>()->active);
}

TEST_F(BattleSceneTest, ADamagedStoredTurretIsReportedByKeyAndThePlatformStartsEmpty) {
    const std::string key = "Turret_Level_1/TurretPlatform0";
    // Two kinds of damage: a value of the wrong type, and a number of the right type that is out
    // of range.
    for (const auto& damage : {std::function<void()>([&] { SaveData::SetString(key, "built"); }),
                               std::function<void()>([&] { SaveData::SetInt(key, -3); })}) {
        damage();
        SaveData::SetMoney(321);
        // Has to exist before the level opens, because the stored value is read and reported
        // during the load.
        hf::LogCapture log;
        OpenLevel("Level_1");
        TurretPlatform* platform = engine->FindObjectOfType<TurretPlatform>();
        ASSERT_EQ(platform->StoredKey(), key);
        EXPECT_FALSE(platform->active);
        EXPECT_TRUE(log.Contains("\"" + key + "\" holds")) << "the line names the key";
        EXPECT_FLOAT_EQ(SaveData::Money(), 321);
        // The damage stays confined to its own key: money and level are read back unchanged.
        EXPECT_EQ(SaveData::CurrentLevel(), 1);
        // A purchase replaces the damaged value.
        platform->OnClick();
        OpenLevel("Level_1");
        EXPECT_TRUE(engine->FindObjectOfType<TurretPlatform>()->active);
        // Ends the level so that the turret just bought is forgotten and the next kind of damage
        // starts from an empty platform.
        ZarnokGame::EventSystem::EventManager::TriggerEvent(Events::OnGameFailed);
    }
}

TEST_F(BattleSceneTest, AWonLevelPaysByTheArrowFillsTheNextSkinAndReturnsToTheVillageALevelUp) {
    OpenLevel("Level_1");
    TapButton("StartButton");
    ASSERT_EQ(events->Count("OnGameStarted"), 1);
    EXPECT_FALSE(Shown("CanvasStart"));
    double start = engine->time().unscaledTime;
    // Keeps sending creatures until the enemy base falls, with 120 s of unscaled time as the
    // limit. When there is no egg to drag, half a second passes for money to come in or the slot
    // to clear.
    while (events->Count("OnGameFinished") == 0 && engine->time().unscaledTime - start < 120) {
        if (!BuyAndDrop()) RunSeconds(0.5f);
    }
    ASSERT_EQ(events->Count("OnGameFinished"), 1) << "not won in two minutes";
    EXPECT_EQ(events->Count("OnGameFailed"), 0);
    EXPECT_TRUE(enemyBase->IsDead());
    EXPECT_FALSE(playerBase->IsDead());
    RunSeconds(0.6f);
    ASSERT_TRUE(Shown("WheelPanel"));
    auto* screen = engine->FindObjectOfType<CanvasSuccess>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rewardedMoneyAmount, 200);
    EXPECT_EQ(screen->rewardedResourcesAmount, 50);
    // Creatures still fighting, and coins still flying, would blur the count.
    for (Creature* c : engine->FindObjectsOfType<Creature>()) engine->Destroy(&c->gameObject());
    RunSeconds(2.5f);

    // Claim with the arrow well inside the left x3 area (a tap takes two frames of sweep).
    ASSERT_TRUE(RunUntil([&] {
        float x = screen->multiplierArrow->anchoredPosition.x;
        return x > -220 && x < -140;
    }, 3));
    // Read only now, after the stray coins have landed. The x3 claim then adds 200 * 3 = 600 money
    // and 50 * 3 = 150 resources.
    const float money = SaveData::Money();
    const int resource = SaveData::Resource();
    TapButton("SuccessClaimButton");
    TapButton("SuccessClaimButton");  // a second tap while the video plays changes nothing
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(SaveData::Money(), money + 600) << "credited at once, the pieces only show it";
    EXPECT_EQ(SaveData::Resource(), resource + 150);
    RunSeconds(2.5f);
    EXPECT_FLOAT_EQ(SaveData::Money(), money + 600) << "the landing pieces add nothing";

    ASSERT_TRUE(Shown("ProgressPanel"));
    EXPECT_FALSE(Shown("WheelPanel"));
    EXPECT_EQ(SaveData::GetInt("ProgressPercentage"), 34);
    RunSeconds(2.5f);  // the decline button grows in
    // Declining moves the level on at once, while the village loads a little later, so the number
    // is read before the tap and the scene checked after a wait.
    int level = SaveData::CurrentLevel();
    TapButton("ProgressNoThanks");
    EXPECT_EQ(SaveData::CurrentLevel(), level + 1);
    RunSeconds(1.5f);
    EXPECT_EQ(engine->activeScene()->name(), "Village");
    // The same sum as after the claim: declining on the progress panel neither pays nor charges.
    EXPECT_FLOAT_EQ(SaveData::Money(), money + 600);
}

TEST_F(BattleSceneTest, LaterLevelsAndBossLevelsAreHarder) {
    struct Enemy {
        float health, spawnRate;
        int topEgg;
    };
    // Opens a scene under a given level number and reads how strong its enemy is. The number is
    // set first, since the enemy depends on it as well as on the scene. topEgg is the highest
    // level among the enemy's eggs, found by matching prefab addresses, and stays 0 when none is
    // higher.
    auto enemyOf = [&](const char* level, int currentLevel) {
        SaveData::SetCurrentLevel(currentLevel);
        OpenLevel(level);
        int top = 0;
        for (const hf::Prefab* egg : enemyBase->eggs)
            for (int l = 0; l < content::kEggLevels; ++l)
                if (egg == &content::EnemyEggPrefab(l)) top = std::max(top, l);
        return Enemy{enemyBase->health, enemyBase->spawnRate, top};
    };
    // The scenes repeat every ten levels, so 11 is fought on the scene of level 1 and 15 on that
    // of level 5. This lets the first and second pass over one scene be compared directly.
    Enemy first = enemyOf("Level_1", 1), fourth = enemyOf("Level_4", 4), boss = enemyOf("Level_5_Boss", 5),
          sixth = enemyOf("Level_6", 6), eleventh = enemyOf("Level_1", 11),
          secondBoss = enemyOf("Level_5_Boss", 15);
    EXPECT_FLOAT_EQ(first.health, 25) << "the default base: five strikes";
    EXPECT_EQ(first.topEgg, 0);
    EXPECT_GT(fourth.health, first.health);
    EXPECT_GT(fourth.topEgg, first.topEgg);
    // spawnRate is the time between eggs, so a smaller value means a harder enemy.
    EXPECT_LT(fourth.spawnRate, first.spawnRate) << "without a remote rate";
    EXPECT_LT(boss.spawnRate, sixth.spawnRate);
    EXPECT_GT(boss.health, sixth.health);
    EXPECT_GT(boss.topEgg, fourth.topEgg);
    EXPECT_GE(boss.topEgg, sixth.topEgg);
    EXPECT_GT(eleventh.health, first.health) << "the second pass over the scenes is harder still";
    EXPECT_GE(eleventh.topEgg, first.topEgg);
    EXPECT_LT(eleventh.spawnRate, first.spawnRate);
    // The pace's lower bound must not slow a boss that was already quicker on its first pass.
    EXPECT_LE(secondBoss.spawnRate, boss.spawnRate);
    EXPECT_GT(secondBoss.health, boss.health);
}

// No egg is bought on the way to the defeat, so nothing stands against the enemy's creatures and
// the base falls by real strikes, not by a call to TakeDamage.
class LostBattleTest : public BattleSceneTest {
protected:
    /// Starts the battle and lets the enemy walk in until the player's base falls.
    void LoseTheBase() {
        OpenLevel("Level_1");
        TapButton("StartButton");
        ASSERT_TRUE(RunUntil([&] { return playerBase->IsDead(); }, 150));
        // The outcome follows the death by about 2.25 s; after 2.4 s the revive panel is up.
        RunSeconds(2.4f);
    }
};

TEST_F(LostBattleTest, LostBaseIsRevivedThroughTheVideo) {
    LoseTheBase();
    ASSERT_TRUE(Shown("RevivePanel"));
    EXPECT_EQ(events->Count("OnGameFailed"), 0);
    TapButton("ReviveWatchButton");
    ASSERT_TRUE(ads->onScreen().has_value()) << "the video plays";
    RunSeconds(1);
    EXPECT_EQ(events->Count("OnRevive"), 1);
    EXPECT_FALSE(Shown("RevivePanel"));
    EXPECT_FALSE(playerBase->IsDead());
    EXPECT_FLOAT_EQ(playerBase->healthBar->Value(), 25);
    EXPECT_FALSE(Shown("CanvasFail"));
    // The revived base takes eggs again.
    size_t dropped = events->eggsDropped.size();
    ASSERT_TRUE(BuyAndDrop());
    EXPECT_EQ(events->eggsDropped.size(), dropped + 1);
}

TEST_F(LostBattleTest, DecliningTheReviveLosesTheLevelAndPaysTheConsolation) {
    LoseTheBase();
    ASSERT_TRUE(Shown("RevivePanel"));
    // Taken before the decline, because the consolation is paid after it; the 3 s wait gives the
    // payout time to finish.
    float money = SaveData::Money();
    TapButton("NoThanks");
    EXPECT_EQ(events->Count("OnGameFailed"), 1);
    EXPECT_FALSE(Shown("RevivePanel"));
    EXPECT_TRUE(Shown("CanvasFail"));
    RunSeconds(3);
    EXPECT_FLOAT_EQ(SaveData::Money(), money + float(content::FindLevelSpec(1).consolation));
    TapButton("RetryButton");
    Run(2);
    // Retry opens the level that was lost, not the next one and not the village.
    EXPECT_EQ(engine->activeScene()->name(), "Level_1");
    EXPECT_FALSE(engine->FindObjectOfType<Base>()->IsDead()) << "a fresh battle";
}

TEST_F(BattleSceneTest, ActionsAnswerWithAToastDamageNumbersAShakeAndTheBossBanner) {
    SaveData::SetCurrentLevel(5);
    OpenLevel("Level_5_Boss");
    // The second argument includes inactive objects; without it the banner, hidden until the
    // battle starts, would not be found.
    hf::GameObject* banner = engine->FindObjectByName("BossBanner", true);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->activeSelf());
    ZarnokGame::EventSystem::EventManager::TriggerEvent(Events::OnGameStarted);
    EXPECT_TRUE(banner->activeSelf());
    RunSeconds(StartBanner::kHoldSeconds + 0.1f);
    EXPECT_FALSE(banner->activeSelf());

    // A refused turret: the toast shows for a moment, the money and the platform stay as they were.
    SaveData::SetMoney(0);
    TurretPlatform* platform = engine->FindObjectOfType<TurretPlatform>();
    hf::GameObject* toast = engine->FindObjectByName("NotEnoughMoneyToast", true);
    ASSERT_TRUE(platform && toast);
    // With no money the click has to be refused, and the toast is the player's only sign of that.
    platform->OnClick();
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_FALSE(platform->active);
    RunSeconds(MoneyToast::kShowSeconds + 0.1f);
    EXPECT_FALSE(toast->activeSelf());

    // A hit on the enemy base: its number floats up, its body shakes and comes back to rest.
    hf::Transform& body = enemyBase->character->transform();
    // A copy, while body is a reference that follows the shake; comparing the two later shows
    // whether the base came back to where it stood.
    const hf::Vec3 rest = body.localPosition();
    enemyBase->TakeDamage(5);
    int shown = 0;
    // The labels are a fixed set of kCount that is used again and again, and which one shows the
    // hit does not matter. One hit must light exactly one of them, with the text "5".
    for (int i = 0; i < DamageNumbers::kCount; ++i) {
        hf::GameObject* n = engine->FindObjectByName("DamageNumber" + std::to_string(i), true);
        if (n && n->activeSelf() && n->GetComponent<hf::Text>()->text == "5") ++shown;
    }
    EXPECT_EQ(shown, 1);
    RunSeconds(DamageNumbers::kRiseSeconds + 0.3f);
    EXPECT_FLOAT_EQ(body.localPosition().x, rest.x);
    EXPECT_FLOAT_EQ(body.localPosition().z, rest.z);
    // Null means inactive here, not destroyed: the lookup leaves hidden objects out, and the label
    // stays for later hits.
    EXPECT_EQ(engine->FindObjectByName("DamageNumber0"), nullptr) << "faded and put away";
}

}  // namespace
}  // namespace battletest
