// The tutorial's frame: one step at a time, completion stored under the tutorial's key, and the
// hand's two gestures with their timings.
#include <gtest/gtest.h>

#include <cmath>

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::EventSystem::Listener;
using ZarnokGame::TutorialSystem::Tutorial;
using ZarnokGame::TutorialSystem::TutorialArrow;
using ZarnokGame::TutorialSystem::TutorialHand;
using ZarnokGame::TutorialSystem::TutorialManager;
using ZarnokGame::TutorialSystem::TutorialStepChecker;

// Counts its callbacks and never finishes by itself, so the tests decide when a step ends by
// calling NextTutorial.
struct ProbeStep : TutorialStepChecker {
    int enables = 0, checks = 0;
    void OnEnable() override { ++enables; }
    void CheckStep() override { ++checks; }
};

class TutorialManagerTest : public EngineFixture {
protected:
    // The callback registered in Build captures `this`, so it has to be removed before the fixture
    // goes away. The lambda is not kept, so an empty callback is passed along with the owner.
    ~TutorialManagerTest() override {
        EventManager::StopListening(Events::OnTutorialFinished, Listener<>::Fn_(this, {}));
    }

    /// A manager with `steps` probe steps, an overlay, an upgrade button, a start panel and one
    /// illustration per step.
    void Build(const std::string& key, int steps) {
        LoadTestScene([this, key, steps](Scene&) {
            overlay = GameObject::Create("CanvasTutorial");
            upgradeButton = GameObject::Create("UpgradeButton");
            // This button and the start panel begin hidden, so finding them active later shows
            // that closing the tutorial revealed them.
            upgradeButton->SetActive(false);
            startPanel = GameObject::Create("StartPanel");
            startPanel->SetActive(false);
            auto* m = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
            m->tutorialKey = key;
            m->CanvasTutorial = overlay;
            m->upgradeButton = upgradeButton;
            m->startPanel = startPanel;
            m->messageField = GameObject::Create("Message")->AddComponent<Text>();
            // A test may call Build twice, and the references from the previous scene must not be
            // counted with the new ones.
            probes.clear();
            images.clear();
            for (int i = 0; i < steps; ++i) {
                auto* step = GameObject::Create("Step" + std::to_string(i))->AddComponent<ProbeStep>();
                // Steps start disabled and the manager enables the active one. The tests depend on
                // this: a step that was never reached must have an `enables` count of 0.
                step->SetEnabled(false);
                m->tutorials.push_back(Tutorial{.message = "message " + std::to_string(i), .stepChecker = step});
                probes.emplace_back(step);
                GameObject* image = GameObject::Create("Image" + std::to_string(i));
                image->SetActive(false);
                m->tutorialImages.emplace_back(image);
                images.emplace_back(image);
            }
        });
        // Reset and connected before the first frames run, because a tutorial that is already
        // finished, or has no steps, closes during them and its event has to be counted.
        finished = 0;
        EventManager::StartListening(Events::OnTutorialFinished,
                                     Listener<>::Fn_(this, [this] { ++finished; }));
        Run(2);
    }
    TutorialManager& manager() { return TutorialManager::Instance(); }
    int EnabledSteps() {
        int n = 0;
        // An empty reference counts as not enabled. The `?:` applies to the whole condition, since
        // `&&` binds tighter.
        for (auto& p : probes) n += p && p->enabled() ? 1 : 0;
        return n;
    }

    Ref<GameObject> overlay, upgradeButton, startPanel;
    std::vector<Ref<ProbeStep>> probes;
    std::vector<Ref<GameObject>> images;
    int finished = 0;
};

TEST_F(TutorialManagerTest, StepsRunOneAtATimeWithTheirMessageAndIllustration) {
    Build("main", 3);
    ASSERT_EQ(manager().activeTutorialIndex, 0);
    EXPECT_EQ(manager().messageField->text, "message 0");
    EXPECT_EQ(EnabledSteps(), 1);
    EXPECT_GT(probes[0]->checks, 0) << "the active step is checked every frame";
    EXPECT_TRUE(images[0]->activeSelf());
    // Leaving a step disables it and hides its picture, and the next step gets its own picture and
    // message.
    manager().NextTutorial();
    Run(1);
    EXPECT_FALSE(probes[0]->enabled());
    EXPECT_TRUE(probes[1]->enabled());
    EXPECT_FALSE(images[0]->activeSelf());
    EXPECT_TRUE(images[1]->activeSelf());
    EXPECT_EQ(manager().messageField->text, "message 1");
    // The third step has not been touched yet: steps are enabled on their turn and not in advance.
    EXPECT_EQ(probes[2]->enables, 0);
    EXPECT_EQ(manager().ActiveStep(), probes[1].get());
}

TEST_F(TutorialManagerTest, NextOnTheLastStepClosesAndStoresCompletionOnce) {
    Build("main", 2);
    manager().NextTutorial();
    // Moving on from a step that is not the last stores nothing, so a tutorial abandoned halfway
    // is not taken for finished.
    ASSERT_FALSE(SaveData::IsTutorialFinished());
    manager().NextTutorial();
    EXPECT_TRUE(manager().isTutorialFinished);
    EXPECT_TRUE(SaveData::IsTutorialFinished());
    EXPECT_EQ(EnabledSteps(), 0);
    EXPECT_FALSE(images[1]->activeSelf());
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(upgradeButton->activeSelf());
    EXPECT_TRUE(startPanel->activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(manager().ActiveStep(), nullptr);
    // A late call, such as one from a step that has just ended, must not raise the finished event
    // again.
    manager().NextTutorial();  // after the end: nothing
    EXPECT_EQ(finished, 1);
}

// The stored 3 counts as finished, so no step is enabled. The closing still runs in full: the
// overlay goes, the button and the panel appear, the event is raised, and the stored value becomes
// 1.
TEST_F(TutorialManagerTest, FinishedMainTutorialClosesAtStartWithoutAStepAndRewritesTheFlag) {
    SaveData::SetInt("Tutorial", 3);  // two structures built since
    Build("main", 2);
    EXPECT_EQ(probes[0]->enables, 0);
    EXPECT_EQ(EnabledSteps(), 0);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(upgradeButton->activeSelf());
    EXPECT_TRUE(startPanel->activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SaveData::GetInt("Tutorial"), 1);
}

// The key "main" is stored in the shared finished flag, while another key gets an entry under its
// own name. Finishing "Village" therefore leaves the main tutorial open, and the second Build
// finds the entry and enables no step.
TEST_F(TutorialManagerTest, OtherTutorialIsStoredUnderItsKeyAndRunsOnlyOnce) {
    Build("Village", 1);
    manager().NextTutorial();
    EXPECT_TRUE(SaveData::GetBool("Village"));
    EXPECT_FALSE(SaveData::IsTutorialFinished());
    Build("Village", 1);
    EXPECT_EQ(probes[0]->enables, 0);
    EXPECT_TRUE(manager().isTutorialFinished);
}

// With no step there is nothing to call NextTutorial from, so the manager has to close by itself
// or the overlay would stay up.
TEST_F(TutorialManagerTest, SceneWithoutStepsClosesAtOnce) {
    Build("main", 0);
    EXPECT_TRUE(manager().isTutorialFinished);
    EXPECT_TRUE(SaveData::IsTutorialFinished());
    EXPECT_EQ(finished, 1);
}

class TutorialHandTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadTestScene([this](Scene&) {
            auto* canvas = GameObject::Create("CanvasHand");
            canvas->AddComponent<RectTransform>();
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<CanvasScaler>();
            auto* go = GameObject::Create("Hand", canvas);
            go->AddComponent<RectTransform>()->sizeDelta = {0, 0};
            hand = go->AddComponent<TutorialHand>();
            // The order matters: the first sprite is the raised finger and the second the pressing
            // one.
            hand->fingerSprites = {"up", "down"};
            hand->handImage = GameObject::Create("Finger", go)->AddComponent<Image>();
        });
        Run(1);
    }
    std::string Sprite() { return hand->handImage->sprite; }
    /// Runs until `t` unscaled seconds after the gesture began (frames of 0.01 s).
    void RunTo(double t) {
        while (engine->time().unscaledTime - start_ < t - 1e-6) Run(1, 0.01f);
    }
    // Call this right before starting a gesture. RunTo measures from here and can only move
    // forward, so the times in a test have to rise.
    void Begin() { start_ = engine->time().unscaledTime; }

    Ref<TutorialHand> hand;
    double start_ = 0;
};

TEST_F(TutorialHandTest, ClickAlternatesTheTwoFingersEveryFifthOfASecond) {
    Begin();
    hand->ClickAnimationPos({300, 400});
    EXPECT_NEAR(hand->ScreenPosition().x, 300, 0.01);
    EXPECT_NEAR(hand->ScreenPosition().y, 400, 0.01);
    // Each finger shows for 0.2 s, and the times lie in the middle of these spans, away from the
    // changes. At 0.5 s two spans have passed, which gives "up" again; at 4.3 s it is 21, an odd
    // number, which gives "down".
    const struct {
        double at;
        const char* sprite;
    } beats[] = {{0.1, "up"}, {0.3, "down"}, {0.5, "up"}, {0.7, "down"}, {4.1, "up"}, {4.3, "down"}};
    for (auto& b : beats) {
        RunTo(b.at);
        EXPECT_EQ(Sprite(), b.sprite) << "at " << b.at << " s";
    }
    // The point it shows, for someone following it, lies down-left of the hand.
    Vec2 press = hand->PressPoint();
    EXPECT_LT(press.x, 300);
    EXPECT_LT(press.y, 400);
}

// This variant takes canvas units from the parent's centre, not screen pixels. The expected
// position is therefore half the screen size minus 130 times the canvas scale.
TEST_F(TutorialHandTest, LocalClickIsPlacedFromTheParentsCentre) {
    hand->ClickAnimation({-130, -130});
    Vec2 screen = engine->input().screenSize();
    float scale = hand->gameObject().transform().parent()->gameObject().GetComponent<Canvas>()->scaleFactor();
    EXPECT_NEAR(hand->ScreenPosition().x, screen.x / 2 - 130 * scale, 0.5);
    EXPECT_NEAR(hand->ScreenPosition().y, screen.y / 2 - 130 * scale, 0.5);
}

// The finger rests raised at the start, presses, moves to the end and lifts there before the next
// round. At 0.45 s it is halfway, at (300, 600). The later times repeat earlier ones: 1.25 s is
// 0.1 s into the second round, and 2.4 s is 0.1 s into the third.
TEST_F(TutorialHandTest, DragRepeatsEveryOnePointOneFiveSecondsFromItsStart) {
    const Vec2 from{100, 200}, to{500, 1000};
    Begin();
    hand->DragAnimation(from, to);
    const struct {
        double at;
        Vec2 position;
        const char* sprite;
    } beats[] = {
        {0.1, from, "up"},           {0.45, (from + to) * 0.5f, "down"}, {0.8, to, "down"},
        {1.0, to, "up"},             {1.25, from, "up"},                  {1.15 + 0.8, to, "down"},
        {2 * 1.15 + 0.1, from, "up"},
    };
    for (auto& b : beats) {
        RunTo(b.at);
        EXPECT_NEAR(hand->ScreenPosition().x, b.position.x, 1) << "at " << b.at << " s";
        EXPECT_NEAR(hand->ScreenPosition().y, b.position.y, 1) << "at " << b.at << " s";
        EXPECT_EQ(Sprite(), b.sprite) << "at " << b.at << " s";
    }
    EXPECT_FLOAT_EQ(TutorialHand::kDragPeriod, 1.15f);
}

// The click starts 0.3 s into a drag. A drag still running would pull the hand away from x = 700
// during the following second.
TEST_F(TutorialHandTest, NewGestureReplacesTheRunningOne) {
    hand->DragAnimation({100, 200}, {500, 1000});
    Run(30, 0.01f);
    hand->ClickAnimationPos({700, 700});
    Run(100, 0.01f);
    EXPECT_EQ(hand->gesture(), TutorialHand::Gesture::Click);
    EXPECT_NEAR(hand->ScreenPosition().x, 700, 0.01);
}

class TutorialArrowTest : public EngineFixture {};

TEST_F(TutorialArrowTest, TurnsOnlyAboutTheVerticalTowardsItsTarget) {
    Ref<TutorialArrow> arrow;
    Ref<GameObject> target;
    LoadTestScene([&](Scene&) {
        target = GameObject::Create("Target");
        // Seen from the arrow the target lies 5 along x, 9 up and 5 along z. Without the height
        // the direction is (5, 0, 5), which has length 1 as (0.707, 0, 0.707).
        target->transform().SetPosition({5, 10, 5});
        arrow = GameObject::Create("Arrow")->AddComponent<TutorialArrow>();
        arrow->transform().SetPosition({0, 1, 0});
        arrow->target = target;
    });
    Run(1);
    Vec3 forward = arrow->transform().forward();
    EXPECT_NEAR(forward.y, 0, 1e-4) << "it does not tip towards the target's height";
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4);
    arrow->target = {};
    // The former target moves to the other side, so an arrow still following it would turn to a
    // negative x.
    target->transform().SetPosition({-5, 0, 0});
    Run(1);
    EXPECT_NEAR(arrow->transform().forward().x, std::sqrt(0.5f), 1e-4) << "without a target it keeps its heading";
}

}  // namespace
}  // namespace hf::test
