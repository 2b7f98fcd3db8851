/*
 * Checks how named events reach their listeners: by name and payload type, in order of
 * registration, and from a list fixed when dispatch begins. Small recorder components append a
 * line to a log shared through a pointer, so one comparison proves both which listeners ran and in
 * what order. Other tests cover the lifetime of receivers and of the bus itself, which is created
 * on demand and stays through scene loads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/EventManager.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::EventSystem::Listener;
using ::testing::ElementsAre;

// Writes its label to the shared log, followed by the payload where there is one: "a" for a plain
// event, "a:7" for the integer 7. The log pointer must be set before an event arrives.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string label;
    void OnPlain() { log->push_back(label); }
    void OnInt(int v) { log->push_back(label + ":" + std::to_string(v)); }
    void OnObject(GameObject* go) { log->push_back(label + ":" + go->name()); }
};

class EventManagerTest : public EngineFixture {
protected:
    // The log belongs to this class and would be destroyed before the base's engine. Ending the
    // engine here keeps the log alive while components that point to it are torn down.
    ~EventManagerTest() override { engine.reset(); }
    Recorder* Make(const std::string& label) {
        auto* r = GameObject::Create(label)->AddComponent<Recorder>();
        r->log = &log;
        r->label = label;
        return r;
    }
    std::vector<std::string> log;
};

TEST_F(EventManagerTest, PayloadKindsAreSeparateChannels) {
    LoadTestScene();
    auto* a = Make("a");
    EventManager::StartListening("OnMerge", a, &Recorder::OnPlain);
    EventManager::StartListening("OnMerge", a, &Recorder::OnObject);
    EventManager::StartListening("OnResourceChanged", a, &Recorder::OnInt);
    // Both listeners share the name "OnMerge", but the object payload selects the object channel,
    // so the plain listener adds nothing.
    EventManager::TriggerEvent("OnMerge", &a->gameObject());
    EventManager::TriggerEvent("OnResourceChanged");  // no payload-less listener: nothing
    EventManager::TriggerEvent("OnResourceChanged", 7);
    EXPECT_THAT(log, ElementsAre("a:a", "a:7"));
}

TEST_F(EventManagerTest, SameListenerTwiceRunsTwiceAndOneStopRemovesBoth) {
    LoadTestScene();
    auto* a = Make("a");
    EventManager::StartListening("E", a, &Recorder::OnPlain);
    EventManager::StartListening("E", a, &Recorder::OnPlain);
    EventManager::TriggerEvent("E");
    EXPECT_EQ(log.size(), 2u);
    // Listeners are compared by receiver and method, not by identity, so this new one matches both
    // registrations.
    EventManager::StopListening("E", a, &Recorder::OnPlain);  // a freshly built listener
    EventManager::TriggerEvent("E");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EventManagerTest, DispatchCallsExactlyTheListenersPresentWhenItBegan) {
    LoadTestScene();
    auto* a = Make("a");
    auto* b = Make("b");
    auto* late = Make("late");
    // Changes the listener list from inside its own callback: it removes itself and adds another
    // receiver while the dispatch is still running.
    struct SelfRemover : Component {
        std::vector<std::string>* log;
        Recorder* late;
        void OnPlain() {
            log->push_back("remover");
            EventManager::StopListening("E", this, &SelfRemover::OnPlain);
            EventManager::StartListening("E", late, &Recorder::OnPlain);
        }
    };
    auto* r = GameObject::Create("r")->AddComponent<SelfRemover>();
    r->log = &log;
    r->late = late;
    EventManager::StartListening("E", a, &Recorder::OnPlain);
    EventManager::StartListening("E", r, &SelfRemover::OnPlain);
    EventManager::StartListening("E", b, &Recorder::OnPlain);
    EventManager::TriggerEvent("E");
    // "late" was added during this dispatch and must wait for the next one, while "b" must not be
    // skipped because an earlier entry was removed.
    EXPECT_THAT(log, ElementsAre("a", "remover", "b"));
    log.clear();
    EventManager::TriggerEvent("E");
    EXPECT_THAT(log, ElementsAre("a", "b", "late"));
}

TEST_F(EventManagerTest, DestroyedReceiverIsSkipped) {
    LoadTestScene();
    auto* a = Make("a");
    auto* b = Make("b");
    EventManager::StartListening("E", a, &Recorder::OnPlain);
    EventManager::StartListening("E", b, &Recorder::OnPlain);
    // No StopListening is called for "a", so its registration is still there when the event fires
    // and the bus has to notice that the receiver is gone.
    engine->Destroy(&a->gameObject());
    Run(1);
    EventManager::TriggerEvent("E");
    EXPECT_THAT(log, ElementsAre("b"));
}

TEST_F(EventManagerTest, NestedDispatchRunsInside) {
    LoadTestScene();
    auto* a = Make("a");
    // Raises a second event from within a callback. Its two log lines bracket the inner call and
    // show whether that call was finished before control came back.
    struct Relay : Component {
        std::vector<std::string>* log;
        void OnOuter() {
            log->push_back("outer-begin");
            EventManager::TriggerEvent("Inner", 1);
            log->push_back("outer-end");
        }
    };
    auto* relay = GameObject::Create("relay")->AddComponent<Relay>();
    relay->log = &log;
    EventManager::StartListening("Outer", relay, &Relay::OnOuter);
    EventManager::StartListening("Inner", a, &Recorder::OnInt);
    EventManager::TriggerEvent("Outer");
    EXPECT_THAT(log, ElementsAre("outer-begin", "a:1", "outer-end"));
}

TEST_F(EventManagerTest, CreatedBusSurvivesLoadsAndIsLogged) {
    LogCapture capture;
    LoadTestScene();
    auto* a = Make("a");
    // The receiver is the fixture, not a component, so this listener survives the scene change
    // below. It is also the first use of the bus, which creates it.
    EventManager::StartListening("E", Listener<>::Fn_(this, [this] { log.push_back("fn"); }));
    EXPECT_TRUE(capture.Contains("Created new EventManager."));
    // Built while "a" is alive and kept past the load that removes it, so that a listener with a
    // dead receiver can be passed to StopListening.
    auto stale = Listener<>::Of(a, &Recorder::OnPlain);
    LoadTestScene({}, "Scenes/Other.scene");
    EventManager::StopListening("E", stale);  // a is gone: harmless
    EventManager::TriggerEvent("E");
    EXPECT_THAT(log, ElementsAre("fn"));
    EXPECT_EQ(engine->FindObjectsOfType<EventManager>().size(), 1u);
}

TEST_F(EventManagerTest, StopListeningWithoutBusCreatesNone) {
    LoadTestScene();
    auto* a = Make("a");
    EventManager::StopListening("E", a, &Recorder::OnPlain);
    EXPECT_EQ(engine->FindObjectOfType<EventManager>(), nullptr);
}

TEST_F(EventManagerTest, ObserverSeesEveryDispatchWithPayloadText) {
    LoadTestScene();
    std::vector<std::string> seen;
    // The middle parameter is accepted but not checked. Numbers arrive as text, so 12.5f becomes
    // "12.5".
    EventManager::SetObserver([&](std::string_view name, auto, const std::string& payload) {
        seen.push_back(std::string(name) + "=" + payload);
    });
    EventManager::TriggerEvent("OnMoneyChanged", 12.5f);
    EventManager::TriggerEvent("OnCreatureSpawned", std::string("Dragonling"));
    // The observer refers to a local vector and must be removed before the test returns.
    EventManager::SetObserver(nullptr);
    EXPECT_THAT(seen, ElementsAre("OnMoneyChanged=12.5", "OnCreatureSpawned=Dragonling"));
}

}  // namespace
}  // namespace hf::test
