/*
 * Checks how long the game speed stays raised after taps and video boosts, how often the speed
 * offer appears, and how the indicator arrows animate. LoadSpeeder builds the board and then
 * starts recording speed changes, so the recorded list begins with the first boost. Timing is
 * tested by looking shortly before and shortly after the expected moment.
 */
#include <gtest/gtest.h>

#include "game/board/SpeedAnimation.h"
#include "game/board/Speeder.h"
#include "game/board/BoardKit.h"

namespace boardtest {
namespace {

using ZarnokGame::EventSystem::EventManager;

class SpeederTest : public BoardFixture {
protected:
    // The effect starts hidden so that seeing it active proves a boost switched it on. The
    // listener is attached after the load and therefore misses whatever the loading itself
    // announces.
    void LoadSpeeder() {
        LoadBoard([this] {
            hf::GameObject* go = hf::GameObject::Create("Speeder");
            speeder = go->AddComponent<Speeder>();
            effect = hf::GameObject::Create("Effect");
            effect->SetActive(false);
            speeder->speedBoostEffect = effect;
        });
        events = Counter();
        EventManager::StartListening(Events::OnSpeedChanged, events, &EventCounter::OnFloat);
        taps = ActiveMission("Tap");
    }
    /// Runs until `t` seconds after the start of the test's timeline.
    void RunUntil(float t) { RunSeconds(t - (float(engine->time().unscaledTime) - start)); }
    // Has to come before the first RunUntil, which measures its target time from here. Because
    // RunUntil runs the remaining difference, small overshoots of earlier runs do not add up.
    void MarkStart() { start = float(engine->time().unscaledTime); }

    hf::Ref<Speeder> speeder;
    hf::Ref<hf::GameObject> effect;
    EventCounter* events = nullptr;
    MissionSO* taps = nullptr;
    float start = 0;
};

TEST_F(SpeederTest, OneTapDoublesTheSpeedForOneSecond) {
    LoadSpeeder();
    speeder->Boost();
    EXPECT_EQ(Speeder::Speed(), 2);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(events->floats, std::vector<float>{2});
    EXPECT_EQ(taps->Progress, 1);
    // 0.98 and then 0.98 + 0.04 = 1.02 seconds lie on either side of the one-second end.
    RunSeconds(0.98f);
    EXPECT_EQ(Speeder::Speed(), 2);
    RunSeconds(0.04f);
    EXPECT_EQ(Speeder::Speed(), 1);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(events->floats, (std::vector<float>{2, 1}));
}

TEST_F(SpeederTest, EveryTapPushesTheEndToOneSecondAfterIt) {
    LoadSpeeder();
    MarkStart();
    speeder->Boost();
    RunUntil(0.5f);
    speeder->Boost();
    RunUntil(0.9f);
    speeder->Boost();
    // Taps at 0, 0.5 and 0.9 move the end to 1.9, hence the looks at 1.88 and 1.92. Each tap
    // reports speed 2 again, but the return to 1 is reported once.
    RunUntil(1.88f);
    EXPECT_EQ(events->floats, (std::vector<float>{2, 2, 2}));
    RunUntil(1.92f);
    EXPECT_EQ(events->floats, (std::vector<float>{2, 2, 2, 1}));
    EXPECT_EQ(taps->Progress, 3);
}

TEST_F(SpeederTest, TapsDuringAVideoBoostChangeNothing) {
    LoadSpeeder();
    // Speed 3 for 5 seconds. The tap that follows must neither lower it to 2 nor count for the
    // mission.
    speeder->ActivateBoostMode(3, 5);
    speeder->Boost();
    EXPECT_EQ(Speeder::Speed(), 3);
    EXPECT_EQ(events->floats, std::vector<float>{3});
    EXPECT_EQ(taps->Progress, 0);
    RunSeconds(5.02f);
    EXPECT_EQ(Speeder::Speed(), 1);
    EXPECT_FALSE(speeder->boostModeActive);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(SpeederTest, AVideoBoostCancelsTheTapBoostsTimer) {
    LoadSpeeder();
    speeder->Boost();
    RunSeconds(0.5f);
    speeder->ActivateBoostMode(3, 2);
    RunSeconds(1.0f);  // past the tap boost's end
    EXPECT_EQ(Speeder::Speed(), 3);
    // The video boost began at 0.5 and lasts 2 seconds, so it ends at 2.5; this run reaches 2.52.
    // A surviving tap timer would have put an extra 1 in the list at second 1.
    RunSeconds(1.02f);
    EXPECT_EQ(Speeder::Speed(), 1);
    EXPECT_EQ(events->floats, (std::vector<float>{2, 3, 1}));
}

TEST_F(SpeederTest, TheSpeedOfferIsAskedForEveryTenSeconds) {
    LoadSpeeder();
    Offer("RV_Speed", 0);
    struct Watcher : hf::Component {
        int shown = 0;
        void OnShow(OfferSO*) { ++shown; }
    };
    auto* w = hf::GameObject::Create("w")->AddComponent<Watcher>();
    EventManager::StartListening(Events::OnOfferShow, w, &Watcher::OnShow);
    RunSeconds(9.9f);
    EXPECT_EQ(w->shown, 0);
    // 9.9 + 10.2 = 20.1 seconds, just past the second request; the first one comes after a full
    // interval, not at the start.
    RunSeconds(10.2f);
    EXPECT_EQ(w->shown, 2);
}

TEST_F(SpeederTest, TheIndicatorArrowsGrowInTurnAndVanishWhenDisabled) {
    hf::Ref<SpeedAnimation> animation;
    std::vector<hf::Ref<hf::GameObject>> arrows;
    LoadBoard([&] {
        hf::GameObject* go = hf::GameObject::Create("Indicator");
        for (int i = 0; i < 3; ++i) {
            hf::GameObject* arrow = hf::GameObject::Create("Arrow", go);
            // Zero is set before the animation exists, because the scales the arrows start with
            // are the ones its loop returns to.
            arrow->transform().SetLocalScale(hf::Vec3::Zero());
            arrows.emplace_back(arrow);
        }
        animation = go->AddComponent<SpeedAnimation>();
        animation->arrows = arrows;
    });
    RunSeconds(0.3f);
    // After 0.3 seconds the first arrow is full size, the second is growing and the third has not
    // begun.
    EXPECT_EQ(arrows[0]->transform().localScale(), hf::Vec3::One());
    EXPECT_GT(arrows[1]->transform().localScale().x, 0);
    EXPECT_EQ(arrows[2]->transform().localScale(), hf::Vec3::Zero());
    RunSeconds(0.35f);  // the loop restarts from the initial scales
    EXPECT_LT(arrows[0]->transform().localScale().x, 1);
    animation->gameObject().SetActive(false);
    for (auto& a : arrows) EXPECT_EQ(a->transform().localScale(), hf::Vec3::Zero());
}

}  // namespace
}  // namespace boardtest
