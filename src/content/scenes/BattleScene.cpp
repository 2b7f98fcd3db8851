// The battle scene of every level: the board, the lane with both bases, turret platforms, the HUD
// and the screens that open and close the battle. Levels differ only in what levels.json gives them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/BuildList.h"
#include "content/data/LoadLevels.h"
#include "content/prefabs/BattleLayers.h"
#include "content/prefabs/BattleScreens.h"
#include "content/prefabs/CardBookScreen.h"
#include "content/prefabs/Celebration.h"
#include "content/prefabs/Feedback.h"
#include "content/prefabs/Battlefield.h"
#include "content/prefabs/Board.h"
#include "content/prefabs/CurrencyCounters.h"
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/MetaButtons.h"
#include "content/prefabs/MissionList.h"
#include "content/prefabs/Offers.h"
#include "content/prefabs/Pets.h"
#include "content/prefabs/Prefabs.h"
#include "content/prefabs/ScreenManagers.h"
#include "content/prefabs/SettingsScreen.h"
#include "content/prefabs/SideOffers.h"
#include "content/prefabs/SuccessScreen.h"
#include "content/prefabs/Upgrades.h"
#include "content/scenes/Scenes.h"
#include "game/battle/Base.h"
#include "game/battle/EnemyBase.h"
#include "game/framework/GameManager.h"
#include "game/framework/SaveData.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "game/economy/UpgradeEffect.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using ZarnokGame::UpgradeSystem::UpgradeEffect;

namespace content {
namespace {

/// The level's pass over the level scenes: 0 on the first, one more on every later pass (level
/// scenes repeat, the stored level number keeps growing).
int Pass(const BattleLevel& level) {
    const int cycle = int(LevelScenePaths().size());
    const int current = SaveData::CurrentLevel();
    if (cycle > 0 && current > level.number && (current - level.number) % cycle == 0)
        return (current - level.number) / cycle;
    return 0;
}

void BuildGround() {
    hf::GameObject* ground = hf::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.02f, 4});
    auto* look = ground->AddComponent<hf::ShapeRenderer>();
    look->shape = hf::Shape::Plane;
    look->size = {14, 1, 30};
    look->color = hf::Color::Rgb(0x7CC05A);
    look->castShadow = false;
}

void BuildCamera() {
    hf::GameObject* go = hf::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 19.5f, -12.0f});
    go->transform().LookAt({0, 0, 4.4f});
    auto* camera = go->AddComponent<hf::Camera>();
    camera->fieldOfView = 46;
    camera->backgroundColor = hf::Color::Rgb(0x8FD3F4);
}

}  // namespace

BattleRefs BuildBattle(hf::Scene&, const BattleLevel& level) {
    DefineBattleLayers();
    const LevelSpec d = FindLevelSpec(level.number, Pass(level));

    hf::GameObject::Create(level.boss ? "BossBattle" : "Battle");
    hf::GameObject::Create("GameManager")->AddComponent<GameManager>();
    BuildCurrencyCounters(false);
    BuildMissionList();
    BuildMetaButtons(MetaScreen::Battle);
    BuildOfferManager();
    BuildUpgradeManager();
    BuildScreenManagers();
    BuildSettingsScreen();
    BuildLoadingCurtain();
    BuildCamera();
    BuildGround();

    hf::Spline* lane = battlefield::BuildLane();
    Base* playerBase = battlefield::BuildPlayerBase(*lane);
    playerBase->health *= UpgradeEffect::Factor("BaseHealth");
    battlefield::EnemyBaseSpec enemy{.health = d.enemyHealth, .spawnRate = d.spawnRate, .eggs = {}};
    for (int l : d.enemyEggs) enemy.eggs.push_back(&EnemyEggPrefab(l));
    battlefield::BuildEnemyBase(*lane, enemy);
    // The "TurretCount" upgrade opens more platforms, each dearer than the last.
    // Clear of the HUD's buttons and the start button's hint.
    const hf::Vec3 platforms[] = {{-2.3f, 0, 8.0f}, {2.3f, 0, 9.4f}, {-2.3f, 0, 11.2f}, {2.3f, 0, 7.0f}};
    const int open = std::clamp(int(std::lround(UpgradeEffect::Factor("TurretCount"))), 1, int(std::size(platforms)));
    for (int i = 0; i < open; ++i) battlefield::BuildTurretPlatform(platforms[i], d.turretCost * float(i + 1), i);
    BuildDragon({2.8f, 0, 17.0f});  // beyond the enemy base, between its health bar and the HUD
    BuildPetSpawner({-1.35f, 0, battlefield::kPlayerBaseZ + 0.3f});
    BuildCardBook();  // records the kinds released in this battle

    // The board lies behind the player's base, its first row just clear of the base's back.
    hf::GameObject* boardAnchor = hf::GameObject::Create("BoardAnchor");
    boardAnchor->transform().SetPosition({0, 0, battlefield::kPlayerBaseZ - battlefield::kBaseDepth * 0.5f - 0.75f});
    BoardRefs board = BuildBoard(&boardAnchor->transform(), {.rewardedEggSlotTemplate = &RewardedEggSlotPrefab()});

    // Between the board's round buttons, over the lane: clear of the base and the platforms.
    float startHeight = 900;
    if (hf::Button* speed = board.speedButton.get())
        if (auto* rect = speed->GetComponent<hf::RectTransform>())
            startHeight = rect->anchoredPosition.y + (0.5f - rect->pivot.y) * rect->sizeDelta.y;
    hf::GameObject* startPanel = BuildStartScreen(startHeight);
    BuildRefillPanel(*playerBase->healthBar);
    BuildRevivePanel();
    BuildSideOffers();
    BuildDefeatScreen(d.consolation);
    BuildActionFeedback(level.boss);
    // A tutorial leads on after the win by its own steps, and offers no extra egg before its first
    // lesson and no advertisement meanwhile.
    if (!level.tutorial) {
        BuildEggPanel();
        BuildSuccessScreen(level.boss);
        BuildInterstitialTimer();
    }
    return {.board = board, .playerBase = playerBase, .startPanel = startPanel};
}

}  // namespace content
