/*
 * Builds small scenes of CanvasObject screens and checks how UIManager shows and hides them, by
 * name and by events on the bus. Build() turns each ScreenDef into an object with a canvas and a
 * descriptor, adds the manager and runs one frame before the test acts. Shown() then reads the
 * result from the objects themselves, not from the manager.
 */
#include <gtest/gtest.h>

#include "game/framework/CanvasObject.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::UISystem::CanvasObject;
using ZarnokGame::UISystem::UIManager;

// Describes one screen. The object field is the GameObject's name, which the tests search by; name
// is what the manager is asked for and may be blank or shared. The show and hide lists take events
// without arguments.
struct ScreenDef {
    std::string object;
    std::string name;
    bool startActive = false;
    int priority = 0;
    std::vector<ZarnokGame::EventSystem::EventName<>> show = {}, hide = {};
};

class ScreensTest : public EngineFixture {
protected:
    // Builds the screens, then the manager (last, as content does).
    void Build(std::vector<ScreenDef> defs) {
        LoadTestScene([defs](Scene&) {
            for (auto& d : defs) {
                auto* go = GameObject::Create(d.object);
                go->AddComponent<RectTransform>();
                go->AddComponent<Canvas>();
                auto* c = go->AddComponent<CanvasObject>();
                c->name = d.name;
                c->shouldStartActive = d.startActive;
                c->priority = d.priority;
                c->eventNamesToActivate = d.show;
                c->eventNamesToDeactivate = d.hide;
            }
            GameObject::Create("UIManager")->AddComponent<UIManager>();
        });
        Run(1);
    }
    bool Shown(const std::string& object) {
        // The true argument includes inactive objects, since a hidden screen is inactive. An
        // object that does not exist also reads as not shown.
        GameObject* go = engine->FindObjectByName(object, true);
        return go && go->activeSelf() && go->GetComponent<Canvas>()->enabled();
    }
};

TEST_F(ScreensTest, StartStatesAndPrioritiesAreApplied) {
    Build({{"Hud", "Hud", true, 5}, {"Book", "Book", false, 20}});
    EXPECT_TRUE(Shown("Hud"));
    EXPECT_FALSE(Shown("Book"));
    EXPECT_EQ(engine->FindObjectByName("Hud")->GetComponent<Canvas>()->sortingOrder, 5);
    // The priority becomes the sorting order for a hidden screen too, so it is already in place
    // when the screen opens.
    EXPECT_EQ(engine->FindObjectByName("Book", true)->GetComponent<Canvas>()->sortingOrder, 20);
    EXPECT_EQ(UIManager::Instance().canvasObjects.size(), 2u);
}

TEST_F(ScreensTest, BlankNameIsFoundByTheObjectsName) {
    // A name of only spaces and tabs counts as blank, just like an empty one, and the object's own
    // name stands in for it.
    Build({{"Settings", " \t ", false, 0}, {"Other", "", false, 0}});
    UIManager::Instance().ActivateWithName("Settings");
    EXPECT_TRUE(Shown("Settings"));
    EXPECT_FALSE(Shown("Other"));
    UIManager::Instance().DeactivateWithName("Settings");
    EXPECT_FALSE(Shown("Settings"));
}

TEST_F(ScreensTest, NamesMatchExactlyAndTheFirstMatchWins) {
    Build({{"A", "Book", false, 0}, {"B", "Book", false, 0}});
    // Neither a difference in case nor a prefix may match, so both calls leave the screens hidden.
    UIManager::Instance().ActivateWithName("book");
    UIManager::Instance().ActivateWithName("Boo");
    EXPECT_FALSE(Shown("A"));
    UIManager::Instance().ActivateWithName("Book");
    EXPECT_TRUE(Shown("A"));
    EXPECT_FALSE(Shown("B"));
}

TEST_F(ScreensTest, BusEventsShowAndHideAndStopWithTheManager) {
    Build({{"Construction",
            "Construction",
            false,
            0,
            {Events::OnConstructionOpen},
            {Events::OnConstructionExit}}});
    EventManager::TriggerEvent(Events::OnConstructionOpen);
    EXPECT_TRUE(Shown("Construction"));
    EventManager::TriggerEvent(Events::OnConstructionExit);
    EXPECT_FALSE(Shown("Construction"));
    // Uses the name OnConstructionOpen but carries an int. The screen listens on the channel
    // without arguments, so it must stay hidden.
    EventManager::TriggerEvent(ZarnokGame::EventSystem::EventName<int>{"OnConstructionOpen"},
                               3);  // another channel
    EXPECT_FALSE(Shown("Construction"));

    // Disabling the manager has to drop its listeners: the event that opened this screen earlier
    // now does nothing.
    UIManager::Instance().SetEnabled(false);
    EventManager::TriggerEvent(Events::OnConstructionOpen);
    EXPECT_FALSE(Shown("Construction"));
}

TEST_F(ScreensTest, CanvasIsFoundBelowAndADescriptorWithoutOneRemovesItself) {
    LoadTestScene([](Scene&) {
        GameObject::Create("UIManager")->AddComponent<UIManager>();  // before the descriptors wake
        auto* holder = GameObject::Create("Store");
        holder->AddComponent<CanvasObject>()->shouldStartActive = true;
        auto* inner = GameObject::Create("StoreCanvas", holder);
        inner->AddComponent<Canvas>();
        // The canvas sits on an inactive child, so the descriptor's search must cover inactive
        // objects, and showing the holder must also activate the child.
        inner->SetActive(false);
        GameObject::Create("Empty")->AddComponent<CanvasObject>();
    });
    Run(1);
    auto& ui = UIManager::Instance();
    ASSERT_EQ(ui.canvasObjects.size(), 1u);
    // The descriptor was given no name here, so it has to take over its object's name.
    EXPECT_EQ(ui.canvasObjects[0]->name, "Store");
    EXPECT_TRUE(engine->FindObjectByName("StoreCanvas")->activeSelf());
    EXPECT_EQ(engine->FindObjectByName("Empty")->GetComponent<CanvasObject>(), nullptr);
    ui.ActivateWithName("Empty");  // silent
}

TEST_F(ScreensTest, DestroyedScreenLeavesNoListenerBehind) {
    Build({{"Popup", "Popup", false, 0, {Events::OnNewEggLevel}, {}}});
    engine->Destroy(engine->FindObjectByName("Popup", true));
    Run(1);
    EventManager::TriggerEvent(Events::OnNewEggLevel);  // must not reach the dead descriptor
    // The lookup by name must cope with the destroyed screen as well. Reaching the end without a
    // crash is the whole check.
    UIManager::Instance().ActivateWithName("Popup");
    SUCCEED();
}

}  // namespace
}  // namespace hf::test
