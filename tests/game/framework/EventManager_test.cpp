/*
 * Pins down how the event bus subscribes, dispatches and forgets listeners. Recorder components
 * write their label and payload into one shared log, so most tests subscribe a few, trigger an
 * event and compare the log with the expected order. Other tests change the list from inside a
 * handler, destroy receivers, nest one dispatch in another or load a second scene. What may be
 * raised or listened to with which payload is settled at compile time, through concepts and static
 * assertions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "game/framework/EventManager.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ::testing::ElementsAre;
using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::EventSystem::EventName;
using ZarnokGame::EventSystem::Listener;

constexpr EventName<> kE{"E"};
constexpr EventName<> kOuter{"Outer"};
constexpr EventName<int> kInner{"Inner"};

// One handler for each payload signature used here: none, an int and an object. The log pointer
// starts null and is followed unchecked, so it must be set before the first dispatch.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string label;
    void OnPlain() { log->push_back(label); }
    void OnInt(int v) { log->push_back(label + ":" + std::to_string(v)); }
    void OnObject(GameObject* go) { log->push_back(label + ":" + go->name()); }
};

class EventManagerTest : public EngineFixture {
protected:
    // Members of a derived class are destroyed before those of its base. Resetting the engine here
    // ends the components while the log they point to still exists.
    ~EventManagerTest() override { engine.reset(); }
    Recorder* Make(const std::string& label) {
        auto* r = GameObject::Create(label)->AddComponent<Recorder>();
        r->log = &log;
        r->label = label;
        return r;
    }
    std::vector<std::string> log;
};

// Scene data may wire a screen to any name without payload, so one text can name two channels.
TEST_F(EventManagerTest, PayloadKindsAreSeparateChannels) {
    // Same text as Events::OnMerge but without a payload. The channel depends on name and payload
    // type together, so neither reaches the listeners of the other.
    constexpr EventName<> plainMerge{"OnMerge"};
    constexpr EventName<> plainResource{"OnResourceChanged"};
    LoadTestScene();
    auto* a = Make("a");
    EventManager::StartListening(plainMerge, a, &Recorder::OnPlain);
    EventManager::StartListening(Events::OnMerge, a, &Recorder::OnObject);
    EventManager::StartListening(Events::OnResourceChanged, a, &Recorder::OnInt);
    EventManager::TriggerEvent(Events::OnMerge, &a->gameObject());
    EventManager::TriggerEvent(plainResource);  // no payload-less listener: nothing
    EventManager::TriggerEvent(Events::OnResourceChanged, 7);
    EXPECT_THAT(log, ElementsAre("a:a", "a:7"));
}

// A call that does not compile makes the concept false instead of ending the build with an error,
// which lets the refused combinations be asserted as well.
template <class E, class... V>
concept Raisable = requires(E e, V... v) {
    EventManager::TriggerEvent(e, v...);
};
// The same check for subscribing, with the type of the handler as the variable part.
template <class E, class M>
concept Listenable = requires(E e, Recorder* r, M m) {
    EventManager::StartListening(e, r, m);
};

TEST(EventCatalogue, APayloadOfAnotherKindDoesNotCompile) {
    static_assert(Raisable<decltype(Events::OnMoneyChanged), float>);
    static_assert(!Raisable<decltype(Events::OnMoneyChanged), int>);  // an int is never taken for a float
    static_assert(!Raisable<decltype(Events::OnResourceChanged), float>);
    static_assert(!Raisable<decltype(Events::OnResourceChanged)>);
    static_assert(!Raisable<decltype(Events::OnGameStarted), int>);
    static_assert(!Raisable<decltype(Events::OnMerge), OfferSO*>);
    static_assert(!Raisable<const char*>);  // a bare string names no event
    // The rule is about the kind of payload, not the exact type: a C string is accepted for an
    // event that carries text.
    static_assert(Raisable<decltype(Events::OnCreatureSpawned), const char*>);
    static_assert(Listenable<decltype(Events::OnResourceChanged), void (Recorder::*)(int)>);
    static_assert(!Listenable<decltype(Events::OnMoneyChanged), void (Recorder::*)(int)>);
    static_assert(!Listenable<decltype(Events::OnGameStarted), void (Recorder::*)(int)>);
    // A handler may not drop the payload either; its parameters have to match those of the event.
    static_assert(!Listenable<decltype(Events::OnMerge), void (Recorder::*)()>);
    EXPECT_EQ(Events::OnOfferShow.name(), "OnOfferShow");
}

TEST_F(EventManagerTest, SameListenerTwiceRunsTwiceAndOneStopRemovesBoth) {
    LoadTestScene();
    auto* a = Make("a");
    EventManager::StartListening(kE, a, &Recorder::OnPlain);
    EventManager::StartListening(kE, a, &Recorder::OnPlain);
    EventManager::TriggerEvent(kE);
    EXPECT_EQ(log.size(), 2u);
    // Equality rests on the object and the method, so a listener built anew matches both earlier
    // copies and one stop removes them together.
    EventManager::StopListening(kE, a, &Recorder::OnPlain);  // a freshly built listener
    EventManager::TriggerEvent(kE);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EventManagerTest, DispatchCallsExactlyTheListenersPresentWhenItBegan) {
    LoadTestScene();
    auto* a = Make("a");
    auto* b = Make("b");
    auto* late = Make("late");
    // Changes the list in both directions while it is being walked: it takes itself out and adds a
    // newcomer.
    struct SelfRemover : Component {
        std::vector<std::string>* log;
        Recorder* late;
        void OnPlain() {
            log->push_back("remover");
            EventManager::StopListening(kE, this, &SelfRemover::OnPlain);
            EventManager::StartListening(kE, late, &Recorder::OnPlain);
        }
    };
    auto* r = GameObject::Create("r")->AddComponent<SelfRemover>();
    r->log = &log;
    r->late = late;
    EventManager::StartListening(kE, a, &Recorder::OnPlain);
    EventManager::StartListening(kE, r, &SelfRemover::OnPlain);
    // Subscribed after the remover, so b would be the one skipped if the removal shifted the list
    // under the running dispatch.
    EventManager::StartListening(kE, b, &Recorder::OnPlain);
    EventManager::TriggerEvent(kE);
    EXPECT_THAT(log, ElementsAre("a", "remover", "b"));
    log.clear();
    // The remover is gone by now and adds nothing more, so late appears once, at the end.
    EventManager::TriggerEvent(kE);
    EXPECT_THAT(log, ElementsAre("a", "b", "late"));
}

// Against a plain list of who subscribed, in order, where a stop removes every copy.
TEST_F(EventManagerTest, StopsKeepTheOrderOfTheRestThroughAnyChurn) {
    LoadTestScene();
    std::vector<Recorder*> recorders;
    for (int i = 0; i < 10; ++i) recorders.push_back(Make("r" + std::to_string(i)));
    std::vector<std::string> expected;
    // The fixed seed repeats the same sequence of steps on each run, so a failing step number can
    // be reproduced.
    std::mt19937 random(7);
    for (int step = 0; step < 400; ++step) {
        Recorder* r = recorders[random() % recorders.size()];
        if (random() % 2) {
            EventManager::StartListening(kE, r, &Recorder::OnPlain);
            expected.push_back(r->label);
        } else {
            // The recorder may not be subscribed at this point; stopping it must then change
            // nothing.
            EventManager::StopListening(kE, r, &Recorder::OnPlain);
            // Removes every copy of the label, as a stop does. Labels are unique to a recorder, so
            // comparing text is enough.
            std::erase(expected, r->label);
        }
        log.clear();
        EventManager::TriggerEvent(kE);
        // Stops at the first difference, since later steps would build on a list that is already
        // wrong.
        ASSERT_EQ(log, expected) << "after step " << step;
    }
}

TEST_F(EventManagerTest, StopsDuringADispatchLeaveItWhole) {
    LoadTestScene();
    // Subscribed first, so it removes the others before their turn in the same dispatch.
    struct Stopper : Component {
        std::vector<std::string>* log;
        std::vector<Recorder*> others;
        void OnPlain() {
            log->push_back("stopper");
            for (Recorder* r : others) EventManager::StopListening(kE, r, &Recorder::OnPlain);
        }
    };
    auto* stopper = GameObject::Create("stopper")->AddComponent<Stopper>();
    stopper->log = &log;
    EventManager::StartListening(kE, stopper, &Stopper::OnPlain);
    for (const char* label : {"a", "b", "c", "d"}) {
        stopper->others.push_back(Make(label));
        EventManager::StartListening(kE, stopper->others.back(), &Recorder::OnPlain);
    }
    EventManager::TriggerEvent(kE);  // most of the list goes while it runs
    EXPECT_THAT(log, ElementsAre("stopper", "a", "b", "c", "d"));
    log.clear();
    // Brings back b alone. The stopper removes it again during the next dispatch, yet b still
    // runs, while a, c and d stay away.
    EventManager::StartListening(kE, stopper->others[1], &Recorder::OnPlain);
    EventManager::TriggerEvent(kE);
    EXPECT_THAT(log, ElementsAre("stopper", "b"));
}

TEST_F(EventManagerTest, DestroyedReceiverIsSkipped) {
    LoadTestScene();
    auto* a = Make("a");
    auto* b = Make("b");
    EventManager::StartListening(kE, a, &Recorder::OnPlain);
    EventManager::StartListening(kE, b, &Recorder::OnPlain);
    // Nothing calls StopListening for a: the bus itself has to notice that the receiver no longer
    // exists once the frame has run.
    engine->Destroy(&a->gameObject());
    Run(1);
    EventManager::TriggerEvent(kE);
    EXPECT_THAT(log, ElementsAre("b"));
}

TEST_F(EventManagerTest, NestedDispatchRunsInside) {
    LoadTestScene();
    auto* a = Make("a");
    struct Relay : Component {
        std::vector<std::string>* log;
        void OnOuter() {
            log->push_back("outer-begin");
            // Dispatch is immediate, not queued, so the inner listener finishes before the next
            // line runs.
            EventManager::TriggerEvent(kInner, 1);
            log->push_back("outer-end");
        }
    };
    auto* relay = GameObject::Create("relay")->AddComponent<Relay>();
    relay->log = &log;
    EventManager::StartListening(kOuter, relay, &Relay::OnOuter);
    EventManager::StartListening(kInner, a, &Recorder::OnInt);
    EventManager::TriggerEvent(kOuter);
    EXPECT_THAT(log, ElementsAre("outer-begin", "a:1", "outer-end"));
}

TEST_F(EventManagerTest, CreatedBusSurvivesLoadsAndIsLogged) {
    // Must precede the first subscription, which creates the bus and writes the message.
    LogCapture capture;
    LoadTestScene();
    auto* a = Make("a");
    // Owned by the fixture rather than by an object in the scene, so this listener has to outlast
    // the scene change.
    EventManager::StartListening(kE, Listener<>::Fn_(this, [this] { log.push_back("fn"); }));
    EXPECT_TRUE(capture.Contains("Created new EventManager."));
    // Built while a exists and kept past the load, so the later stop works with a receiver that is
    // gone.
    auto stale = Listener<>::Of(a, &Recorder::OnPlain);
    LoadTestScene({}, "Scenes/Other.scene");
    EventManager::StopListening(kE, stale);  // a is gone: harmless
    EventManager::TriggerEvent(kE);
    EXPECT_THAT(log, ElementsAre("fn"));
    // Exactly one: the bus was carried over and the calls after the load did not create a second.
    EXPECT_EQ(engine->FindObjectsOfType<EventManager>().size(), 1u);
}

// Stopping looks for an existing bus and gives up without one, unlike starting, which creates it.
TEST_F(EventManagerTest, StopListeningWithoutBusCreatesNone) {
    LoadTestScene();
    auto* a = Make("a");
    EventManager::StopListening(kE, a, &Recorder::OnPlain);
    EXPECT_EQ(engine->FindObjectOfType<EventManager>(), nullptr);
}

TEST_F(EventManagerTest, ObserverSeesEveryDispatchWithPayloadText) {
    LoadTestScene();
    std::vector<std::string> seen;
    // Nobody listens to the events raised below, so the observer must be told even about a
    // dispatch without receivers.
    EventManager::SetObserver([&](std::string_view name, auto, const std::string& payload) {
        seen.push_back(std::string(name) + "=" + payload);
    });
    EventManager::TriggerEvent(Events::OnMoneyChanged, 12.5f);
    EventManager::TriggerEvent(Events::OnCreatureSpawned, std::string("Dragonling"));
    // The observer refers to the local vector and has to be removed before that goes out of scope.
    EventManager::SetObserver(nullptr);
    EXPECT_THAT(seen, ElementsAre("OnMoneyChanged=12.5", "OnCreatureSpawned=Dragonling"));
}

}  // namespace
}  // namespace hf::test
