// The two tutorial scenes. The first holds the first level's battle: it teaches buying, merging,
// hatching and speeding up, lets the player win the battle, teaches upgrading a slot with the
// battle's reward and sends them on to the second. That one is the village: it teaches building
// and leads to the level map. The first is the main tutorial: once done, a new launch goes to the
// village. The second runs once under a key of its own.
#include <string>
#include <vector>

#include "content/prefabs/Battlefield.h"
#include "content/prefabs/Tutorial.h"
#include "content/scenes/Scenes.h"
#include "game/battle/Base.h"
#include "game/board/Slot.h"
#include "game/board/UpgradeableSlot.h"
#include "game/tutorial/BoardSteps.h"
#include "game/tutorial/ButtonSteps.h"
#include "game/tutorial/ConstructionSteps.h"
#include "game/village/Builder.h"
#include "content/prefabs/VillageHud.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialRewardSO.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"

namespace content {
namespace {

using ZarnokGame::TutorialSystem::Tutorial;
using ZarnokGame::TutorialSystem::TutorialManager;
using ZarnokGame::TutorialSystem::TutorialStepChecker;

/// Stored under this key once the second tutorial scene is done.
constexpr const char* kSecondTutorialKey = "TutorialVillage";
/// Canvas units from the screen's top to the message panel: over the enemy base in battle (clear of
/// the turrets; the battle has not begun), under the construction screen's progress in the village.
constexpr float kBattleMessageTop = 430;
constexpr float kVillageMessageTop = 720;

/// The scene's steps, in order, as they are added; each waits disabled for its turn.
class Steps {
public:
    explicit Steps(TutorialManager& manager) : manager_(manager) {}

    template <class T>
    T* Add(const char* name, const char* en, const char* tr, hf::GameObject* image = nullptr) {
        hf::GameObject* go = hf::GameObject::Create(std::string("Step_") + name, &manager_.gameObject());
        T* step = go->AddComponent<T>();
        step->SetEnabled(false);
        manager_.tutorials.push_back(Tutorial{.message = Localized(en, tr), .stepChecker = step});
        manager_.tutorialImages.emplace_back(image);
        return step;
    }

private:
    TutorialManager& manager_;
};

TutorialManager& AddManager(const char* key, const TutorialOverlay& overlay) {
    auto* manager = hf::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    manager->tutorialKey = key;
    manager->messageField = overlay.message;
    manager->hand = &TutorialHandPrefab();
    manager->CanvasTutorial = overlay.canvas;
    manager->CanvasHand = overlay.handCanvas;
    return *manager;
}

hf::GameObject* EggPlace(const hf::Ref<UpgradeableSlot>& s) { return &s->mergeSlot->anchor().gameObject(); }

hf::Ref<hf::Collider> ColliderOf(hf::GameObject* go) { return go ? go->GetComponent<hf::Collider>() : nullptr; }

template <class T, class M>
void Wire(hf::Button& button, T* step, M method) {
    hf::Ref<T> ref(step);
    button.onClick.Connect([ref, method] {
        if (T* s = ref.get()) (s->*method)();
    });
}

void BuildBattleLessons(hf::Scene& scene) {
    BattleRefs battle = BuildBattle(scene, BattleLevel{.number = 1, .boss = false, .tutorial = true});
    hf::GameObject::Create("TutorialBattle");
    const BoardRefs& board = battle.board;
    Base& base = *battle.playerBase;
    TutorialOverlay overlay = BuildTutorialOverlay(kBattleMessageTop);
    TutorialManager& manager = AddManager("main", overlay);
    // The battle starts from the lesson on speed, not from the start button; the upgrades wait too.
    manager.startPanel = battle.startPanel;
    manager.upgradeButton = &board.upgradeButton->gameObject();
    battle.startPanel->SetActive(false);
    board.upgradeButton->gameObject().SetActive(false);

    Steps steps(manager);
    auto* buySlot = steps.Add<BuySlot>("BuySlot", "Tap the lock to open a second egg slot.",
                                       "İkinci yumurta yuvasını açmak için kilide dokun.");
    buySlot->slot = board.spawnerSlots[1];

    auto* buyEggs = steps.Add<BuyEgg2>("BuyEgg2", "Tap both slots to buy an egg on each.",
                                       "Her birine yumurta almak için iki yuvaya da dokun.");
    buyEggs->eggSlots = {board.spawnerSlots[0], board.spawnerSlots[1]};
    buyEggs->playerBase = &base.gameObject();

    auto* merge = steps.Add<MergeEggs>("MergeEggs", "Drag one egg onto the other to merge them.",
                                       "Birleştirmek için bir yumurtayı diğerinin üstüne sürükle.");
    merge->slots = {EggPlace(board.spawnerSlots[0]), EggPlace(board.spawnerSlots[1])};
    merge->playerBase = &base.gameObject();

    // Points at wherever the merged egg went, whichever way the player merged.
    auto* hatch = steps.Add<BreakEggNew>("BreakEgg", "Drop the egg on your base to hatch it.",
                                         "Yumurtadan çıkarmak için onu üssüne bırak.");
    hatch->nest = base.eggPosition;

    auto* speed = steps.Add<SpeedUp>("SpeedUp", "Tap SPEED to hurry your creature along!",
                                     "Yaratığını hızlandırmak için HIZ'a dokun!");
    speed->speedButton = &board.speedButton->gameObject();
    Wire(*board.speedButton, speed, &SpeedUp::Click);

    hf::GameObject* lookAt = hf::GameObject::Create("ArrowTarget");
    lookAt->transform().SetPosition({0, 0, battlefield::kEnemyBaseZ});
    hf::GameObject* arrow = BuildTutorialArrow(base.transform().position() + hf::Vec3{0, 2.2f, 1.6f}, lookAt);
    auto* win = steps.Add<WinBattle>("WinBattle", "Hatch more eggs and knock down the enemy base!",
                                     "Daha çok yumurta çıkar ve düşman üssünü yık!", arrow);
    if (auto* reward = hf::Engine::Current().assets().Find<TutorialRewardSO>("main")) {
        win->reward = reward->money;
        win->resourceReward = reward->resource;
    }

    // Everything on the spawner row that takes a tap, the first slot's upgrade panel first.
    std::vector<hf::Ref<hf::Collider>> row{ColliderOf(board.spawnerSlots[0]->upgradeSlot.get())};
    std::vector<hf::Ref<hf::Collider>> others;
    for (size_t i = 0; i < board.spawnerSlots.size(); ++i) {
        UpgradeableSlot& s = *board.spawnerSlots[i];
        if (i > 0) others.push_back(ColliderOf(s.upgradeSlot.get()));
        others.push_back(ColliderOf(&s.mergeSlot->gameObject()));
        others.push_back(ColliderOf(s.lockSlot.get()));
    }
    row.insert(row.end(), others.begin(), others.end());

    auto* openUpgrade = steps.Add<OpenUpgradeNew>("OpenUpgrade", "You won! Tap UPGRADE to improve your egg slots.",
                                                  "Kazandın! Yumurta yuvalarını geliştirmek için GELİŞTİR'e dokun.");
    openUpgrade->eggColliders = row;
    openUpgrade->upgradeButton = &board.upgradeButton->gameObject();
    // Shown by this step as well, however the player got here.
    openUpgrade->upgradeCanvas = &board.upgradeButton->gameObject();
    Wire(*board.upgradeButton, openUpgrade, &OpenUpgradeNew::OpenUpgrade);

    auto* upgrade = steps.Add<UpgradeSlotNew>("UpgradeSlot", "Tap the green slot: it sells better eggs from now on!",
                                              "Yeşil yuvaya dokun: artık daha iyi yumurtalar satacak!");
    upgrade->eggColliders = others;
    upgrade->eggSlot = board.spawnerSlots[0];

    auto [villageCanvas, villageButton] =
        BuildTutorialButton("VillageButtonCanvas", "VillageButton", "VILLAGE", "KÖY", {0, -150});
    auto* goVillage = steps.Add<GoVillage>("GoVillage", "Well done! Now head to your village.",
                                           "Aferin! Şimdi köyüne git.");
    goVillage->villageButton = &villageButton->gameObject();
    goVillage->VillageButtonCanvas = villageCanvas;
    goVillage->confetties = BuildConfetti({{-2.5f, 0.5f, 4}, {2.5f, 0.5f, 4}, {0, 0.5f, 8}});
    Wire(*villageButton, goVillage, &GoVillage::Click);
}

void BuildBuildingLessons(hf::Scene& scene) {
    BuildVillage(scene);
    hf::GameObject::Create("TutorialVillage");
    hf::Engine& engine = hf::Engine::Current();
    TutorialOverlay overlay = BuildTutorialOverlay(kVillageMessageTop);
    TutorialManager& manager = AddManager(kSecondTutorialKey, overlay);
    Steps steps(manager);

    hf::GameObject* buildButton = engine.FindObjectByName("ConstructionButton", true);
    auto* open = steps.Add<OpenConstruction>("OpenConstruction", "Tap BUILD to put up your village.",
                                             "Köyünü kurmak için İNŞA ET'e dokun.");
    open->buttonConstruction = buildButton;
    open->buttonConstructionCanvas = engine.FindObjectByName(kVillageCanvas, true);
    Wire(*buildButton->GetComponent<hf::Button>(), open, &OpenConstruction::Click);

    auto* build = steps.Add<CompleteConstruction>("CompleteConstruction",
                                                  "Hold the button to lay bricks until the cottage stands.",
                                                  "Kulübe bitene kadar tuğla koymak için düğmeyi basılı tut.");
    build->buttonConstruction = buildButton;
    build->builder = engine.FindObjectOfType<Builder>(true);
    build->buildControl = engine.FindObjectByName("BuildHoldButton", true);

    auto [playCanvas, play] = BuildTutorialButton("PlayButtonCanvas", "PlayButton", "PLAY", "OYNA", {0, -150});
    auto* start = steps.Add<StartBattle>("StartBattle", "Well built! Tap PLAY to march on to your first level.",
                                         "Harika! İlk bölümüne gitmek için OYNA'ya dokun.",
                                         playCanvas);
    start->buttonPlay = &play->gameObject();
    Wire(*play, start, &StartBattle::Click);
}

}  // namespace

void BuildTutorial(hf::Scene& scene, int index) {
    if (index == 0) {
        BuildBattleLessons(scene);
    } else {
        BuildBuildingLessons(scene);
    }
}

}  // namespace content
