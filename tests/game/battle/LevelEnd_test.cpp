/*
 * Tests what happens at the end of a level: the reward on the defeat screen, the start and retry
 * buttons, and the opening of the level end panel. The screens are built by hand inside LoadBattle
 * and kept inactive until their fields are set, because switching them on is what starts their
 * work. The tests then activate a screen or call OnClick directly, let time run, and check money,
 * events and layout.
 */
#include "content/prefabs/CurrencyCounters.h"
#include "game/battle/BattleKit.h"
#include "game/battle/ButtonFail.h"
#include "game/battle/ButtonStart.h"
#include "game/battle/CanvasFail.h"
#include "game/battle/CanvasLevelEnd.h"
#include "game/economy/MoneyPopUI.h"
#include "game/economy/MoneyPopper.h"
#include "game/framework/GameManager.h"
#include "game/framework/LevelManager.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace battletest {
namespace {

using ZarnokGame::LevelSystem::LevelManager;

class LevelEndTest : public BattleFixture {
protected:
    /// Every change of the money balance, so each landed coin shows.
    std::vector<float> balances;
    // Call it after setting the starting balance, so that the reset is not recorded as a change.
    void WatchMoney() {
        EventManager::StartListening(
            Events::OnMoneyChanged,
            ZarnokGame::EventSystem::Listener<float>::Fn_(this, [this](float m) { balances.push_back(m); }));
    }
};

TEST_F(LevelEndTest, DefeatScreenPaysItsRewardAtOnceShownInTenCoinsEveryTimeItShows) {
    hf::Ref<CanvasFail> fail;
    LoadBattle([&] {
        content::BuildCurrencyCounters(false);
        hf::GameObject* screen = hf::GameObject::Create("CanvasFail");
        // Inactive while it is put together: the reward is paid on activation, and moneyText must
        // be set by then.
        screen->SetActive(false);
        auto* c = screen->AddComponent<CanvasFail>();
        c->moneyText = hf::GameObject::Create("Amount", screen)->AddComponent<hf::Text>();
        fail = c;
    });
    SaveData::SetMoney(0);
    WatchMoney();
    fail->gameObject().SetActive(true);
    EXPECT_EQ(fail->moneyText->text, "100");
    // A retry tapped at once reloads the scene under the coins: the money must be in already.
    EXPECT_FLOAT_EQ(SaveData::Money(), 100);
    EXPECT_EQ(engine->FindObjectsOfType<MoneyPopUI>().size(), 10u);
    RunSeconds(3);
    // A single change shows that the 100 came in one payment and not coin by coin as the ten coins
    // landed.
    EXPECT_EQ(balances.size(), 1u) << "the coins only show what was paid";
    EXPECT_FLOAT_EQ(SaveData::Money(), 100);

    // Each activation pays again, so hiding and showing the screen brings the balance from 100 to
    // 200.
    fail->gameObject().SetActive(false);
    fail->gameObject().SetActive(true);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(SaveData::Money(), 200);
}

TEST_F(LevelEndTest, StartButtonStartsTheGameAndFailButtonRestartsTheLevel) {
    hf::Ref<LevelManager> levels;
    LoadBattle([&] {
        hf::GameObject::Create("GameManager")->AddComponent<GameManager>();
        levels = hf::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        // The restart needs a scene to load, so the manager gets a list of one.
        levels->LevelScenes = {"Scenes/Test.scene"};
    });
    hf::GameObject::Create("Start")->AddComponent<ButtonStart>()->OnClick();
    EXPECT_EQ(events->Count("OnGameStarted"), 1);
    EXPECT_TRUE(GameManager::IsGameStarted());

    hf::GameObject::Create("Fail")->AddComponent<ButtonFail>()->OnClick();
    // Checks that a load has been requested; the test ends before it is carried out.
    EXPECT_TRUE(engine->IsLoadPending());
}

TEST_F(LevelEndTest, LevelEndPanelGrowsAndItsButtonSlidesUp) {
    hf::Ref<CanvasLevelEnd> end;
    LoadBattle([&] {
        hf::GameObject* screen = hf::GameObject::Create("CanvasLevelEnd");
        screen->SetActive(false);
        auto* c = screen->AddComponent<CanvasLevelEnd>();
        c->panel = hf::GameObject::Create("Panel", screen);
        // The panel starts flat, with a height scale of 0, and must reach 1 in the 0.6 s below,
        // while the button climbs from -600 to 400.
        c->panel->transform().SetLocalScale({1, 0, 1});
        c->button = hf::GameObject::Create("Button", screen);
        c->button->AddComponent<hf::RectTransform>()->anchoredPosition = {0, -600};
        c->image = screen->AddComponent<hf::RawImage>();
        end = c;
    });
    end->gameObject().SetActive(true);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(end->panel->transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(end->button->GetComponent<hf::RectTransform>()->anchoredPosition.y, 400);
    // The image scrolls with the engine's time, not with the time since the panel opened. At t = 2
    // the offset would be y = 1 and x = -0.5.
    float t = engine->time().time;
    EXPECT_FLOAT_EQ(end->image->uvRect.y, t * 0.5f);
    EXPECT_FLOAT_EQ(end->image->uvRect.x, -t * 0.25f);
}

}  // namespace
}  // namespace battletest
