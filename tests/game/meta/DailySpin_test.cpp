/*
 * Plays the daily spin through its real parts. DailySpinTimer decides from the server's time and
 * the saved last spin whether one is ready, ButtonSpin shows that as an alert, and CanvasDailySpin
 * turns the wheel and pays the segment under the pointer. Repeated calls of Start() stand for game
 * restarts: the scene is new, while SaveData carries over the last spin and any waiting prize. The
 * last tests check the wheel's arithmetic and time formats without a scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "game/framework/SaveData.h"
#include "game/meta/ButtonSpin.h"
#include "game/meta/CanvasDailySpin.h"
#include "game/meta/DailySpinTimer.h"
#include "game/meta/SpinSegment.h"
#include "game/meta/WheelOfFortune.h"
#include "platform/core/Log.h"
#include "platform/services/ClockServerTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "support/Payouts.h"

namespace hf::test {
namespace {

constexpr int64_t kDay = 24 * 3600;

// The server's clock is not the device's: moving the engine's clock must change nothing.
class DailySpinTest : public GameFixture {
protected:
    DailySpinTest() {
        // The service reads the fixture's own clock, so advancing it changes the server's time
        // while the engine's clock stays put. The plain pointer lets a test take the service
        // offline later.
        auto t = std::make_unique<ClockServerTime>(server);
        serverTime = t.get();
        engine->services().serverTime = std::move(t);
    }
    // The time service inside the engine uses the server clock, a member of this class that would
    // be destroyed before the base's engine. Resetting the engine here keeps that order right.
    ~DailySpinTest() override { engine.reset(); }

    int64_t ServerUnix() const {
        return std::chrono::duration_cast<std::chrono::seconds>(server.UtcNow().time_since_epoch()).count();
    }
    /// A scene with the timer, its button's alert and a wheel of `prizes` (value, type) segments.
    void Start(std::vector<std::pair<int, SpinSegmentType>> prizes = {{100, SpinSegmentType::Money},
                                                                      {10, SpinSegmentType::Resource},
                                                                      {1, SpinSegmentType::Item},
                                                                      {250, SpinSegmentType::Money}}) {
        // Each start loads under a new scene path and sets the fixture's pointers again, so the
        // tests must read timer and wheel afresh after it.
        LoadTestScene(
            [this, prizes](Scene&) {
                MakeMoneyPopper();
                timer = GameObject::Create("Timer")->AddComponent<DailySpinTimer>();
                timer->timeText = GameObject::Create("TimeText")->AddComponent<Text>();
                spinButton = GameObject::Create("SpinControl");
                timer->spinButton = spinButton;
                GameObject* menu = GameObject::Create("MenuButton");
                alert = GameObject::Create("Alert", menu);
                // Starts hidden, so an active alert later proves that the button switched it on.
                alert->SetActive(false);
                auto* b = menu->AddComponent<ButtonSpin>();
                b->timer = timer;
                b->alert = alert;
                GameObject* screen = GameObject::Create("Wheel");
                screen->AddComponent<RectTransform>();
                wheel = screen->AddComponent<CanvasDailySpin>();
                wheel->timer = timer;
                // One second per spin; the tests run 1.2 seconds to be past its end.
                wheel->spinDuration = 1;
                wheel->popup = GameObject::Create("Popup", screen);
                wheel->popup->SetActive(false);
                for (auto [value, type] : prizes) {
                    GameObject* go = GameObject::Create("Segment", screen);
                    go->AddComponent<RectTransform>();
                    auto* s = go->AddComponent<SpinSegment>();
                    s->Value = value;
                    s->Type = type;
                    // Segments are added in the order given, so a position in the prizes list is
                    // also the index that SegmentAt returns.
                    wheel->spinSegments.push_back(s);
                }
            },
            "Scenes/Spin" + std::to_string(++loads) + ".scene");
        Run(3);
    }
    void Restart() { Start(); }

    // A fixed start makes the saved moments the same on each run. The cast comes before the
    // multiplication because the product in milliseconds does not fit in 32 bits.
    SimulatedClock server{WallTime(std::chrono::milliseconds(int64_t(1790000000) * 1000))};
    ClockServerTime* serverTime = nullptr;
    DailySpinTimer* timer = nullptr;
    CanvasDailySpin* wheel = nullptr;
    GameObject* spinButton = nullptr;
    GameObject* alert = nullptr;
    int loads = 0;
};

TEST_F(DailySpinTest, AFirstSpinIsReadyOnceTheServerTimeArrives) {
    Start();
    EXPECT_TRUE(timer->IsSpinReady());
    EXPECT_EQ(timer->timeText->text, "Daily spin is available!");
    EXPECT_TRUE(spinButton->activeSelf());
    EXPECT_TRUE(alert->activeSelf());
}

TEST_F(DailySpinTest, OneSpinPerDayOfServerTimeWhateverTheDeviceClockSays) {
    Start();
    wheel->Spin();
    EXPECT_FALSE(alert->activeSelf());
    // The moment is saved as soon as the spin begins, not at its end or at the claim, so stopping
    // the game in between does not give the spin back.
    EXPECT_EQ(SaveData::GetString("LastSpinTime"), DailySpinTimer::FormatMoment(server.UtcNow()));
    RunSeconds(1.2f);
    wheel->OnClaimClick();
    wheel->Spin();  // a second spin the same day
    EXPECT_FALSE(wheel->isSpinning);

    clock->AdvanceSeconds(double(3 * kDay));  // the device clock moved on: nothing changes
    Restart();
    EXPECT_FALSE(timer->IsSpinReady());
    EXPECT_FALSE(spinButton->activeSelf());

    // About a second and a half of the wait is left. After a few frames and 0.2 seconds, a little
    // over one second remains and is shown cut to 00:00:01; another 2.5 seconds carry it past
    // zero.
    server.AdvanceSeconds(double(kDay) - 1.5);  // the server's day, short by a second and a half
    Restart();
    RunSeconds(0.2f);
    EXPECT_EQ(timer->timeText->text, "00:00:01");
    RunSeconds(2.5f);
    EXPECT_EQ(timer->timeText->text, "Daily spin is available!");
    EXPECT_TRUE(timer->IsSpinReady());
}

TEST_F(DailySpinTest, TheDotComesBackWhenTheCountdownRunsOutWhileTheGameIsOpen) {
    Start();
    int ready = 0;
    // Connected after Start(), so the first announcement has already gone out. Five more frames
    // with the spin ready must not repeat it.
    timer->OnSpinReady.Connect([&] { ++ready; });
    Run(5);
    EXPECT_EQ(ready, 0) << "announced once, when the time arrived";
    wheel->Spin();
    EXPECT_FALSE(alert->activeSelf());
    // Moving the last spin back by 24 hours has the same effect on the countdown as a day going
    // by.
    timer->lastTime -= std::chrono::hours(24);  // a day of play later, without running one
    Run(2);
    EXPECT_TRUE(alert->activeSelf());
    EXPECT_EQ(ready, 1);
}

TEST_F(DailySpinTest, AServerTimeBeforeTheLastSpinGrantsNothing) {
    SaveData::SetString("LastSpinTime", DailySpinTimer::FormatMoment(server.UtcNow()));
    // The last spin now lies five days ahead of the server. The elapsed time is negative, which
    // must not pass for a full day.
    server.AdvanceSeconds(-double(5 * kDay));
    Start();
    EXPECT_FALSE(timer->IsSpinReady());
    wheel->Spin();
    EXPECT_FALSE(wheel->isSpinning);
}

TEST_F(DailySpinTest, WithoutServerTimeTheSpinWaitsAndSaysSo) {
    // Set before Start(), so that the request the timer makes while the scene comes up is the one
    // that fails.
    serverTime->SetSettings({.offline = true});
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Time retrieval failed"));
    EXPECT_FALSE(timer->IsSpinReady());
    EXPECT_EQ(timer->timeText->text, "No server time: spin later");
    wheel->Spin();
    EXPECT_FALSE(wheel->isSpinning);
    // A refused spin must leave no saved moment, or it would use up a day without having turned
    // the wheel.
    EXPECT_FALSE(SaveData::HasKey("LastSpinTime"));
}

TEST_F(DailySpinTest, AnUnreadableLastSpinWaitsADayRatherThanGrantingOne) {
    SaveData::SetString("LastSpinTime", "yesterday-ish");
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("\"LastSpinTime\" 'yesterday-ish' is not a moment"));
    EXPECT_FALSE(timer->IsSpinReady());
    // The unreadable text is reported but left in the store, not replaced by a new moment.
    EXPECT_EQ(SaveData::GetString("LastSpinTime"), "yesterday-ish");
}

TEST_F(DailySpinTest, ThePrizeIsTheSegmentUnderThePointerPaidOnceByWhicheverClaimComesFirst) {
    Start();
    wheel->Spin();
    // Must be ignored, so that the turn already under way keeps its prize.
    wheel->Spin();  // while turning
    RunSeconds(1.2f);
    ASSERT_FALSE(wheel->isSpinning);
    ASSERT_TRUE(wheel->popup->activeSelf());
    SpinSegment* prize = wheel->currentSegment.get();
    ASSERT_TRUE(prize);
    // Works the segment out again from the wheel's resting angle, so the prize paid is the one the
    // player sees under the pointer.
    EXPECT_EQ(prize, wheel->spinSegments[size_t(CanvasDailySpin::SegmentAt(wheel->WheelAngle(), 4))].get());
    const float money = SaveData::Money();
    const int resource = SaveData::Resource();
    // The video claim only starts here; the plain claim that follows takes the prize first.
    // Whichever segment came up, the total must rise by its single value, not by the tripled one
    // or by both.
    wheel->OnRewardedClaimClick();
    wheel->OnClaimClick();  // the plain claim while the video plays
    RunSeconds(1.0f);      // the video succeeds: it finds the prize already taken
    // An Item prize adds neither money nor resource, so the expected payment is 0 and both
    // balances must stay put.
    const int paid = prize->Type == SpinSegmentType::Item ? 0 : prize->Value;
    if (prize->Type == SpinSegmentType::Resource) {
        EXPECT_EQ(SaveData::Resource(), resource + paid);
        EXPECT_EQ(SaveData::Money(), money);
    } else {
        EXPECT_EQ(SaveData::Money(), money + float(paid));
        EXPECT_EQ(SaveData::Resource(), resource);
    }
    EXPECT_FALSE(wheel->popup->activeSelf());
}

TEST_F(DailySpinTest, APrizeUnclaimedWhenTheGameStopsWaitsOnTheWheelAndIsPaidOnce) {
    const std::vector<std::pair<int, SpinSegmentType>> prizes = {
        {100, SpinSegmentType::Money}, {200, SpinSegmentType::Money}, {300, SpinSegmentType::Money}};
    Start(prizes);
    wheel->Spin();
    // Only 0.3 of the spin's 1 second has passed. The prize must therefore be chosen and saved
    // when the spin starts, since the end of the turn is not reached in this scene.
    RunSeconds(0.3f);  // stopped while the wheel turns
    Start(prizes);
    ASSERT_TRUE(wheel->popup->activeSelf()) << "the spent spin's prize is lost";
    SpinSegment* prize = wheel->currentSegment.get();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize, wheel->spinSegments[size_t(CanvasDailySpin::SegmentAt(wheel->WheelAngle(), 3))].get())
        << "the wheel rests on the prize it shows";
    EXPECT_FALSE(timer->IsSpinReady());
    const float expected = SaveData::Money() + float(prize->Value);
    wheel->OnClaimClick();
    EXPECT_EQ(SaveData::Money(), expected);
    // A third start shows that the claim also cleared the saved prize; otherwise the popup would
    // come back and pay again.
    Start(prizes);
    EXPECT_FALSE(wheel->popup->activeSelf());
    wheel->OnClaimClick();
    EXPECT_EQ(SaveData::Money(), expected) << "paid once";
}

TEST_F(DailySpinTest, ADamagedWaitingPrizeIsReportedByKeyAndNothingIsPaid) {
    // Tries two kinds of damage under the same key, a text and a number that does not fit. Each
    // round loads a new scene, which must name the key in the log and keep the popup closed.
    for (const auto& damage : {std::function<void()>([] { SaveData::SetString(CanvasDailySpin::kPrizeKey, "x"); }),
                               std::function<void()>([] { SaveData::SetInt(CanvasDailySpin::kPrizeKey, 9); })}) {
        damage();
        const float money = SaveData::Money();
        LogCapture log;
        Start();
        EXPECT_FALSE(wheel->popup->activeSelf());
        EXPECT_TRUE(log.Contains(std::string("\"") + CanvasDailySpin::kPrizeKey + "\" holds"));
        wheel->OnClaimClick();
        EXPECT_EQ(SaveData::Money(), money);
        EXPECT_TRUE(timer->IsSpinReady()) << "the spin itself is untouched";
    }
}

TEST_F(DailySpinTest, ASecondSpinOfTheSameVisitAlsoStopsOnASegmentsCentre) {
    Start();
    for (int spin = 0; spin < 3; ++spin) {
        timer->lastTime -= std::chrono::hours(24);  // the next day, without running a day
        wheel->Spin();
        RunSeconds(1.2f);
        ASSERT_FALSE(wheel->isSpinning) << spin;
        // Four segments take 90 degrees each, so their centres lie at 45, 135, 225 and 315, all of
        // which leave 45 after fmod. Later spins start from where the last one stopped, so a turn
        // that ignored the starting angle would drift off centre.
        EXPECT_NEAR(std::fmod(wheel->WheelAngle(), 90.0f), 45.0f, 0.01f) << spin;
        wheel->OnClaimClick();
    }
}

TEST_F(DailySpinTest, TheVideoTriplesThePrize) {
    // Both segments are worth 100, so the expected payment of 3 * 100 holds wherever the wheel
    // stops.
    Start({{100, SpinSegmentType::Money}, {100, SpinSegmentType::Money}});
    wheel->Spin();
    RunSeconds(1.2f);
    const float money = SaveData::Money();
    wheel->OnRewardedClaimClick();
    RunSeconds(1.0f);
    EXPECT_EQ(SaveData::Money(), money + 300);
    wheel->OnClaimClick();
    EXPECT_EQ(SaveData::Money(), money + 300);
}

TEST(SpinWheelTest, EightSegmentsTurnedByKAndAHalfLandOnKModEight) {
    // Each segment spans 45 degrees and the extra 22.5 points at its middle. For k = 12 the angle
    // is 562.5, or 202.5 after a full turn; 202.5 / 45 = 4.5, which is segment 4, the same as 12 %
    // 8.
    for (int k = 12; k <= 24; ++k) EXPECT_EQ(CanvasDailySpin::SegmentAt(float(k) * 45 + 22.5f, 8), k % 8) << k;
    // A negative angle wraps round: -10 becomes 350, and 350 / 45 is about 7.8, so segment 7. With
    // no segments at all the answer is -1.
    EXPECT_EQ(CanvasDailySpin::SegmentAt(-10, 8), 7);
    EXPECT_EQ(CanvasDailySpin::SegmentAt(0, 0), -1);
}

TEST(SpinWheelTest, RemainingTimeShowsHoursOfTheDay) {
    EXPECT_EQ(DailySpinTimer::FormatRemaining(3725), "01:02:05");
    EXPECT_EQ(DailySpinTimer::FormatRemaining(0.4), "00:00:00");
    // Whole days are dropped, so a day and 61 seconds shows as 00:01:01. Fractions of a second are
    // cut, not rounded up.
    EXPECT_EQ(DailySpinTimer::FormatRemaining(kDay + 61), "00:01:01");
}

TEST(WheelOfFortuneTest, PartsContainTheirEndsAndTheFirstMatchWins) {
    WheelOfFortune w;
    // Neighbouring parts share their ends, so the order of the list decides: -30 fits the first
    // two parts and takes multiplier 2, and 30 fits the last two and takes 3. An angle of 405 is
    // first brought back to 45.
    w.parts = {{-90, -30, 2}, {-30, 30, 3}, {30, 90, 5}};
    struct Case {
        float angle;
        float multiplier;
    };
    for (Case c : {Case{0, 3}, Case{-30, 2}, Case{30, 3}, Case{360 + 45, 5}, Case{-60, 2}})
        EXPECT_EQ(w.PartAt(c.angle)->multiplier, c.multiplier) << c.angle;
    EXPECT_FALSE(w.PartAt(180).has_value());
    // Angles are brought into the range above -180 up to and including 180: 270 - 360 = -90, while
    // 180 stays as it is and lies in none of the parts above.
    EXPECT_EQ(WOFPart::Normalize(270), -90);
    EXPECT_EQ(WOFPart::Normalize(180), 180);
}

}  // namespace
}  // namespace hf::test
