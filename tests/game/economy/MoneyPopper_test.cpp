/*
 * Launches currency pieces with the popper and checks when and how much they credit as they land
 * on the counter. Build sets up a HUD, the popper and a watcher that logs every announced balance;
 * a test then spawns pieces, lets time pass and reads SaveData, the log or the counter. Balances
 * start at 500 money and 34 of the resource, which the expected sums build on. A flight takes one
 * second, plus any wait before it, and landed pieces go back to the engine's pool.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/MoneyDisplay.h"
#include "game/economy/MoneyPopUI.h"
#include "game/economy/MoneyPopper.h"
#include "game/economy/ResourceDisplay.h"
#include "game/economy/ResourcePopUI.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;

// Shared builder for both templates, which differ in the component added last. The image ignores
// raycasts, so a flying piece does not catch taps meant for what lies beneath it.
template <class Piece>
void BuildPiece(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->sizeDelta = {60, 60};
    root.AddComponent<Image>()->raycastTarget = false;
    root.AddComponent<Piece>();
}
// The popper keeps pointers to these templates, so they live at namespace scope and outlast every
// test.
const Prefab kMoneyPiece{"MoneyPiece", BuildPiece<MoneyPopUI>};
const Prefab kResourcePiece{"ResourcePiece", BuildPiece<ResourcePopUI>};

// The two vectors run in parallel: at[i] is the time at which money[i] was announced. Listening
// starts and stops with the component's enabled state.
struct MoneyWatcher : Component {
    std::vector<float> money;
    std::vector<float> at;  // unscaled seconds of each change
    void OnMoney(float m) {
        money.push_back(m);
        at.push_back(time().unscaledTime);
    }
    void OnEnable() override {
        EventManager::StartListening(Events::OnMoneyChanged, this, &MoneyWatcher::OnMoney);
    }
    void OnDisable() override {
        EventManager::StopListening(Events::OnMoneyChanged, this, &MoneyWatcher::OnMoney);
    }
};

class MoneyPopperTest : public EngineFixture {
protected:
    // A HUD with both counters (each optional), a popper with both templates, and a watcher.
    void Build(bool withMoneyCounter = true, bool withResourceCounter = true) {
        // The two flags are captured by value and the fixture by pointer, so the builder can fill
        // in the fixture's members.
        LoadTestScene([=, this](Scene&) {
            auto* hud = GameObject::Create("HUD");
            hudCanvas = hud->AddComponent<Canvas>();
            // Any value other than the forward order would do; tests expect exactly this 5 once a
            // counter has moved back.
            hudCanvas->sortingOrder = 5;
            hud->AddComponent<CanvasScaler>();
            // Makes the counter's object with an icon below it and returns both, as the display
            // component goes on the object but also needs the icon's image.
            auto counter = [&](const char* name, Vec2 at) {
                auto* go = GameObject::Create(name, hud);
                auto* rect = go->AddComponent<RectTransform>();
                rect->anchorMin = rect->anchorMax = at;
                auto* icon = GameObject::Create("Icon", go);
                icon->AddComponent<RectTransform>()->sizeDelta = {80, 80};
                return std::pair{go, icon->AddComponent<Image>()};
            };
            if (withMoneyCounter) {
                auto [go, icon] = counter("Money", {0.2f, 0.95f});
                moneyDisplay = go->AddComponent<MoneyDisplay>();
                moneyDisplay->textField = go->AddComponent<Text>();
                moneyDisplay->moneyIcon = icon;
            }
            if (withResourceCounter) {
                auto [go, icon] = counter("Resource", {0.8f, 0.95f});
                resourceDisplay = go->AddComponent<ResourceDisplay>();
                resourceDisplay->textField = go->AddComponent<Text>();
                resourceDisplay->resourceIcon = icon;
            }
            auto* popper = GameObject::Create("MoneyPopper")->AddComponent<MoneyPopper>();
            popper->moneyTemplate = &kMoneyPiece;
            popper->resourceTemplate = &kResourcePiece;
            watcher = GameObject::Create("Watcher")->AddComponent<MoneyWatcher>();
        });
        Run(1);  // Start
    }
    MoneyPopper& popper() { return MoneyPopper::Instance(); }

    Canvas* hudCanvas = nullptr;
    MoneyDisplay* moneyDisplay = nullptr;
    ResourceDisplay* resourceDisplay = nullptr;
    MoneyWatcher* watcher = nullptr;
};

TEST_F(MoneyPopperTest, MoneyIsCreditedPieceByPieceAsEachLands) {
    Build();
    popper().Spawn(10, 100, {}, 250, {}, false, 0, false);
    EXPECT_EQ(SaveData::Money(), 500);  // nothing up front
    RunSeconds(0.95f);
    EXPECT_EQ(SaveData::Money(), 500);  // no piece lands before its one-second flight
    RunSeconds(1.1f);
    ASSERT_EQ(watcher->money.size(), 10u);
    // 100 over 10 pieces is 10 each, so the log reads 510, 520 and so on up to 600.
    for (size_t i = 0; i < watcher->money.size(); ++i) EXPECT_FLOAT_EQ(watcher->money[i], 510 + 10.0f * i);
    EXPECT_GT(watcher->at.back(), watcher->at.front());  // spread over time, not all at once
    EXPECT_EQ(moneyDisplay->textField->text, "600");
}

TEST_F(MoneyPopperTest, ResourceSharesUseIntegerDivision) {
    Build();
    popper().SpawnResources(10, 25, {}, 250, {}, false, 0, false);
    RunSeconds(2.1f);
    // 25 / 10 is 2 per piece, and ten pieces bring 20. The remainder of 5 is not paid out.
    EXPECT_EQ(SaveData::Resource(), 34 + 20);
    EXPECT_EQ(resourceDisplay->textField->text, "54");
}

TEST_F(MoneyPopperTest, SinglePieceWithoutIntervalLeavesAtOnce) {
    Build();
    popper().Spawn(1, 50, {}, 250, {}, false, 0, false);
    // Looks at 0.98 and 1.04 seconds enclose the one-second flight, which leaves no room for a
    // wait before it.
    RunSeconds(0.98f);
    EXPECT_EQ(SaveData::Money(), 500);
    RunSeconds(0.06f);
    EXPECT_EQ(SaveData::Money(), 550);
}

TEST_F(MoneyPopperTest, SeveralPiecesWithoutIntervalWaitRandomly) {
    Build();
    popper().Spawn(2, 50, {}, 250, {}, false, 0, false);
    RunSeconds(2.1f);
    ASSERT_EQ(watcher->at.size(), 2u);
    // Different landing times show that the pieces drew separate waits although no interval was
    // given.
    EXPECT_NE(watcher->at[0], watcher->at[1]);
    for (float t : watcher->at) EXPECT_GT(t, 1.0f);
}

TEST_F(MoneyPopperTest, PositiveIntervalDelaysEveryPieceByIt) {
    Build();
    popper().Spawn(3, 30, {}, 250, {}, false, 0.5f, false);
    // 0.5 seconds of delay plus 1 of flight make 1.5. Nothing has landed at 1.45 and all three
    // have at 1.55, so the interval is a common delay and not a gap between pieces.
    RunSeconds(1.45f);
    EXPECT_EQ(SaveData::Money(), 500);
    RunSeconds(0.1f);
    EXPECT_EQ(SaveData::Money(), 530);
}

TEST_F(MoneyPopperTest, ZeroCountPaysNothingButStillBringsTheCounterForward) {
    Build();
    size_t created = engine->pool().createdCount();
    popper().Spawn(0, 100, {}, 250, {}, true, 0, false);
    // Checked without running a step: the counter moves forward inside the Spawn call, even though
    // no piece is taken from the pool.
    EXPECT_EQ(hudCanvas->sortingOrder, CurrencyDisplay::kForwardSortingOrder);
    EXPECT_EQ(engine->pool().createdCount(), created);
    RunSeconds(2.6f);
    EXPECT_EQ(hudCanvas->sortingOrder, 5);
    EXPECT_EQ(SaveData::Money(), 500);
}

TEST_F(MoneyPopperTest, OverlappingBringForwardRestoresTheOriginalOrder) {
    Build();
    moneyDisplay->BringForward(1);
    RunSeconds(0.5f);
    // The second call, at 0.5 seconds, extends the end from 1.0 to 1.5. The looks at 1.2 and 1.6
    // find the canvas still in front and then back at 5.
    moneyDisplay->BringForward(1);  // would otherwise remember 1000 and keep it
    RunSeconds(0.7f);
    EXPECT_EQ(hudCanvas->sortingOrder, 1000);
    RunSeconds(0.4f);
    EXPECT_EQ(hudCanvas->sortingOrder, 5);
}

TEST_F(MoneyPopperTest, WarmPoolCreatesNoNewPieces) {
    Build();
    popper().Spawn(10, 100, {}, 250, {}, false, 0, false);
    RunSeconds(2.1f);
    size_t created = engine->pool().createdCount();
    // All ten pieces of the first volley are free again, so the second can be served from them
    // without creating more. Two volleys of 100 bring 500 to 700.
    EXPECT_EQ(engine->pool().FreeCount(kMoneyPiece), 10u);
    popper().Spawn(10, 100, {}, 250, {}, false, 0, false);
    RunSeconds(2.1f);
    EXPECT_EQ(engine->pool().createdCount(), created);
    EXPECT_EQ(SaveData::Money(), 700);
}

TEST_F(MoneyPopperTest, PiecesLostWithTheirSceneCreditNothing) {
    Build();
    popper().Spawn(5, 100, {}, 250, {}, false, 0, false);
    RunSeconds(0.5f);
    // Loaded at half a second, before any piece can have landed. The wait after it is long enough
    // for every flight to have finished.
    LoadTestScene({}, "Scenes/Other.scene");
    RunSeconds(2.1f);
    EXPECT_EQ(SaveData::Money(), 500);
}

TEST_F(MoneyPopperTest, NonPositiveSharesFlyButCreditNothing) {
    Build();
    // -40 / 4 is -10 per piece. The balance must not drop, and no change may be announced either.
    popper().Spawn(4, -40, {}, 250, {}, false, 0, false);
    RunSeconds(2.1f);
    EXPECT_EQ(SaveData::Money(), 500);
    EXPECT_TRUE(watcher->money.empty());
}

TEST_F(MoneyPopperTest, WithoutACounterPiecesAimAtTheTopRightAndStillPay) {
    Build(false, false);
    // Asks for the counter to be brought forward although there is none; the payment has to go
    // through regardless.
    popper().Spawn(1, 10, {}, 0, {}, true, 0, false);
    RunSeconds(1.05f);
    EXPECT_EQ(SaveData::Money(), 510);
    auto pieces = engine->FindObjectsOfType<MoneyPopUI>(true);  // landed: back in the pool, inactive
    ASSERT_EQ(pieces.size(), 1u);
    Vec2 screen = engine->input().screenSize();
    EXPECT_EQ(pieces[0]->transform().position(), (Vec3{screen.x, screen.y, 0}));
}

TEST_F(MoneyPopperTest, PiecesLeaveAnOverlayPointUnchangedAndLandOnTheIcon) {
    Build();
    popper().Spawn(1, 10, {100, 200, 0}, 0, {}, false, 0, true);
    auto pieces = engine->FindObjectsOfType<MoneyPopUI>();
    ASSERT_EQ(pieces.size(), 1u);
    // With the last argument true, the point is taken as a screen position and used as it is.
    EXPECT_EQ(pieces[0]->transform().position(), (Vec3{100, 200, 0}));
    RunSeconds(0.9f);
    // The drawn rectangle follows the piece.
    Vec3 p = pieces[0]->transform().position();
    Vec2 centre = pieces[0]->GetComponent<RectTransform>()->screenRect().center();
    EXPECT_NEAR(centre.x, p.x, 0.5f);
    EXPECT_NEAR(centre.y, p.y, 0.5f);
    // Brings the flight to 1.05 seconds. The piece has landed by then but is pooled and not
    // destroyed, so its final position can still be read.
    RunSeconds(0.15f);
    EXPECT_EQ(pieces[0]->transform().position(), moneyDisplay->GetIconPosition());
}

TEST_F(MoneyPopperTest, MoneyCounterKeepsItsTextWhileDisabledButResourceCounterRefreshes) {
    Build();
    EXPECT_EQ(moneyDisplay->textField->text, "500");
    EXPECT_EQ(resourceDisplay->textField->text, "34");
    moneyDisplay->SetEnabled(false);
    resourceDisplay->SetEnabled(false);
    SaveData::SetMoney(12500);
    SaveData::SetResource(40);
    moneyDisplay->SetEnabled(true);
    resourceDisplay->SetEnabled(true);
    // The money counter missed the change while disabled and does not catch up when enabled,
    // whereas the resource counter reads the balance again.
    EXPECT_EQ(moneyDisplay->textField->text, "500");
    EXPECT_EQ(resourceDisplay->textField->text, "40");
    // Setting the same amount still announces it, and that refreshes the text. 12500 appears as
    // 12K, so the half thousand is dropped.
    SaveData::SetMoney(12500);
    EXPECT_EQ(moneyDisplay->textField->text, "12K");
}

TEST_F(MoneyPopperTest, LandingPulsesTheCounterIcon) {
    Build();
    popper().Spawn(1, 10, {}, 250, {}, false, 0, false);
    float largest = 1;
    // Samples the scale after every step, because the pulse is brief and a single look could miss
    // its peak. Seventy steps span the flight and the start of the pulse.
    for (int i = 0; i < 70; ++i) {
        Run(1);
        largest = std::max(largest, moneyDisplay->moneyIcon->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(moneyDisplay->moneyIcon->transform().localScale().x, 1);
}

TEST_F(MoneyPopperTest, MissingTemplatePaysAtOnceRatherThanLosingTheReward) {
    Build();
    popper().moneyTemplate = nullptr;
    popper().Spawn(5, 100, {}, 250, {}, false, 0, false);
    // Read straight after Spawn with no step run: without a template the full 100 is credited
    // inside the call.
    EXPECT_EQ(SaveData::Money(), 600);
}

}  // namespace
}  // namespace hf::test
