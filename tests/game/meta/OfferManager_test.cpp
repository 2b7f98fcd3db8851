/*
 * Checks when offers are shown, how long they stay on cooldown and who starts that cooldown.
 * OfferTest puts one OfferManager with two offers into a scene, next to a watcher that records the
 * show events. Showing an offer raises the event, and a renderer that presents it starts the
 * cooldown, which then holds back further shows. Time moves by the fixture's clock, so the long
 * waits cost no real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "game/framework/EventManager.h"
#include "game/meta/OfferManager.h"
#include "game/meta/OfferRenderer.h"
#include "game/meta/SideRewardedRenderer.h"
#include "platform/core/Log.h"
#include "platform/services/JsonRemoteConfig.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;

// Stands in for the button beside an offer and counts how often the side renderer starts its
// counter.
struct SideButton : RV {
    int counters = 0;
    void StartOfferCounter() override { ++counters; }
};

// Keeps the offers in the order their events arrived, repeats included, so a test can compare the
// whole sequence. It stops listening with the same object and method it started with.
struct OfferWatcher : Component {
    std::vector<OfferSO*> shown;
    void OnShow(OfferSO* o) { shown.push_back(o); }
    void OnEnable() override {
        EventManager::StartListening(Events::OnOfferShow, this, &OfferWatcher::OnShow);
    }
    void OnDisable() override {
        EventManager::StopListening(Events::OnOfferShow, this, &OfferWatcher::OnShow);
    }
};

class OfferTest : public EngineFixture {
protected:
    OfferTest() {
        speed.key = "RV_Speed";
        speed.cooldownRemoteKey = "RV_Speed_Cooldown";
        speed.cooldown = 60;
        speed.useTime = 30;
        revive.key = "RV_Revive";
        revive.cooldownRemoteKey = "RV_Revive_Cooldown";
        revive.cooldown = 20;
        auto remote = std::make_unique<JsonRemoteConfig>();
        // The engine takes ownership in the next line, so the raw pointer is saved first for tests
        // that set values later. `this->` is needed because the local variable hides the member.
        this->remote = remote.get();
        engine->services().remoteConfig = std::move(remote);
    }
    // `extra` adds objects to the same scene after the manager and the watcher exist. The one
    // frame afterwards lets the components start before the manager is used.
    OfferManager& Start(std::function<void()> extra = {}) {
        LoadTestScene([this, extra](Scene&) {
            GameObject::Create("Offers")->AddComponent<OfferManager>()->offers = {&speed, &revive};
            watcher = GameObject::Create("Watcher")->AddComponent<OfferWatcher>();
            if (extra) extra();
        });
        Run(1);
        return OfferManager::Instance();
    }
    void Advance(double seconds) { clock->AdvanceSeconds(seconds); }

    OfferSO speed, revive;
    JsonRemoteConfig* remote = nullptr;
    OfferWatcher* watcher = nullptr;
};

// Cooldown 60 s and use time 30 s: the key-based test counts the cooldown twice (150 s), the
// offer-based test once (90 s).
TEST_F(OfferTest, TheTwoCooldownTestsLastDifferentTimes) {
    auto& m = Start();
    m.SetCooldown("RV_Speed");
    struct Case {
        double at;
        bool offerTest;
        bool keyTest;
    } cases[] = {
        {1, true, true}, {89, true, true}, {91, false, true}, {149, false, true}, {151, false, false}};
    // The times in the table count from SetCooldown, so the loop advances by the difference: from
    // 89 to 91 it moves 2 s.
    double now = 0;
    for (const Case& c : cases) {
        Advance(c.at - now);
        now = c.at;
        EXPECT_EQ(m.HasCooldown(&speed), c.offerTest) << c.at;
        EXPECT_EQ(m.HasCooldown("RV_Speed"), c.keyTest) << c.at;
    }
}

TEST_F(OfferTest, AnElapsedKeyEntryIsForgotten) {
    auto& m = Start();
    m.SetCooldown(&speed);
    Advance(151);
    EXPECT_FALSE(m.HasCooldown("RV_Speed"));
    // 151 - 150 leaves the clock at 1 s, where a surviving key entry would still report a
    // cooldown.
    clock->Advance(std::chrono::seconds(-150));  // back inside the old window: the entry is gone
    EXPECT_FALSE(m.HasCooldown("RV_Speed"));
    EXPECT_TRUE(m.HasCooldown(&speed));  // the asset's moment is not cleaned by the key test
}

// No renderer is in this scene, so nothing presents the offer and the second show of the same key
// goes through. The unknown key raises no event, which is why three shows are recorded from four
// calls.
TEST_F(OfferTest, ShowingNeverStartsACooldownByItself) {
    auto& m = Start();
    m.ShowOffer("RV_Speed");
    m.ShowOffer("RV_Speed");
    m.ShowOffer(&revive);
    m.ShowOffer("RV_Nope");
    EXPECT_EQ(watcher->shown, (std::vector<OfferSO*>{&speed, &speed, &revive}));
    EXPECT_FALSE(m.HasCooldown("RV_Nope"));
    m.SetCooldown("RV_Nope");  // unknown keys do nothing
}

TEST_F(OfferTest, APresentingRendererPutsTheOfferOnCooldown) {
    LogCapture log;
    auto& m = Start([] { GameObject::Create("Renderer")->AddComponent<OfferRenderer>(); });
    m.ShowOffer("RV_Revive");
    m.ShowOffer("RV_Revive");
    // Asking by asset is held back just like asking by key, so the count stays at one.
    m.ShowOffer(&revive);
    EXPECT_EQ(watcher->shown.size(), 1u);
    EXPECT_TRUE(log.Contains("Offer RV_Revive shown"));
    Advance(41);  // 20 s cooldown, counted twice by the key test
    m.ShowOffer("RV_Revive");
    EXPECT_EQ(watcher->shown.size(), 2u);
}

TEST_F(OfferTest, RemoteValueReplacesTheCooldownOnlyWhenPositive) {
    // The values are set before Start because the manager applies them while it starts up.
    remote->Set("RV_Speed_Cooldown", "45");
    remote->Set("RV_Revive_Cooldown", "0");
    LogCapture log;
    Start();
    EXPECT_EQ(speed.Cooldown(), 45);
    EXPECT_EQ(revive.Cooldown(), 20);
    EXPECT_TRUE(log.Contains("OfferManager: Offer RV_Speed has cooldown 45"));
    // The log names the remote value even when it is not used: 0 is reported while the offer keeps
    // its own 20.
    EXPECT_TRUE(log.Contains("OfferManager: Offer RV_Revive has cooldown 0"));
}

TEST_F(OfferTest, SideRendererPresentsOnlyItsRelatedOffers) {
    SideRewardedRenderer* side = nullptr;
    GameObject* button = nullptr;
    SideButton* rv = nullptr;
    auto& m = Start([&] {
        side = GameObject::Create("Side")->AddComponent<SideRewardedRenderer>();
        button = GameObject::Create("SpeedButton");
        rv = button->AddComponent<SideButton>();
        button->SetActive(false);
        side->relatedOffers.push_back({.offer = &speed, .isShown = false, .rv = rv});
    });
    // Capturing begins after Start, so start-up messages cannot spoil the check that an unrelated
    // offer logs nothing.
    LogCapture log;
    m.ShowOffer("RV_Revive");
    EXPECT_FALSE(m.HasCooldown(&revive));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(rv->counters, 0);

    m.ShowOffer("RV_Speed");
    EXPECT_TRUE(m.HasCooldown(&speed));
    EXPECT_TRUE(log.Contains("Offer RV_Speed shown"));
    EXPECT_TRUE(log.Contains("SideRewardedRenderer RV_Speed shown"));
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(rv->counters, 1);
    // The button is activated at scale zero and grows to its resting size, which it has reached
    // 0.6 s later.
    EXPECT_EQ(button->transform().localScale(), Vec3::Zero());
    RunSeconds(0.6f);
    EXPECT_NEAR(button->transform().localScale().x, 0.85f, 1e-4f);
    EXPECT_NEAR(button->transform().localScale().z, 1, 1e-4f);
}

// Surrounding blanks and one sign are accepted. Text with anything else in it gives 0 as a whole,
// so "3.5" is not cut to 3, and a number too large for an int gives 0 too.
TEST(OfferSO, IntValueParsesWholeNumbersOnly) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"3", 3},   {"-2", -2}, {"+7", 7},          {" 4 ", 4}, {"", 0},
                 {"abc", 0}, {"3.5", 0}, {"99999999999", 0}, {"+-1", 0}};
    for (const Case& c : cases) {
        OfferSO o;
        o.value = c.text;
        EXPECT_EQ(o.IntValue(), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace hf::test
