/*
 * Exercises the choice of the current camera view and the ways to switch views. Each test
 * describes its views as a list, builds a scene from it, runs one frame so that the manager can
 * pick a start view, and then acts through the manager or the event bus. Two states are checked
 * apart: which view the manager calls current, and which virtual cameras are switched on. They can
 * differ, because several operations change the second and leave the first alone.
 */
#include <gtest/gtest.h>

#include "game/framework/CameraManager.h"
#include "game/framework/CameraObject.h"
#include "game/framework/EventManager.h"
#include "platform/camera/VirtualCamera.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::CameraSystem::CameraManager;
using ZarnokGame::CameraSystem::CameraObject;
using ZarnokGame::EventSystem::EventManager;

struct ViewDef {
    std::string name;
    bool startActive = false;
    int priority = 10;
    std::vector<ZarnokGame::EventSystem::EventName<>> show = {};
};

class CamerasTest : public EngineFixture {
protected:
    // The order of the list is the order of creation, which settles ties in priority. Each virtual
    // camera sits on a child object, so it can be switched off while its view stays active.
    void Build(std::vector<ViewDef> defs) {
        LoadTestScene([defs](Scene&) {
            for (auto& d : defs) {
                auto* go = GameObject::Create(d.name);
                auto* c = go->AddComponent<CameraObject>();
                GameObject::Create(d.name + "Cam", go)->AddComponent<VirtualCamera>();
                c->shouldStartActive = d.startActive;
                c->priority = d.priority;
                c->eventNamesToActivate = d.show;
            }
            GameObject::Create("CameraManager")->AddComponent<CameraManager>();
        });
        Run(1);
    }
    // The name must belong to a view from the last build, as the result is used without a null
    // check.
    CameraObject* View(const std::string& name) {
        return engine->FindObjectByName(name, true)->GetComponent<CameraObject>();
    }
    bool Live(const std::string& name) { return View(name)->camera->gameObject().activeSelf(); }
    // An empty string stands for no current view.
    std::string Current() {
        auto* c = CameraManager::Instance().currentCameraObject.get();
        return c ? c->name : "";
    }
};

TEST_F(CamerasTest, HigherPriorityStartViewIsCurrentAndTiesKeepTheFirst) {
    // "Off" has the highest priority but does not start active, so it neither becomes current nor
    // goes live.
    Build({{"Low", true, 10}, {"High", true, 20}, {"Off", false, 30}});
    EXPECT_EQ(Current(), "High");
    EXPECT_EQ(View("High")->camera->priority, 20);
    EXPECT_FALSE(Live("Off"));
    EXPECT_EQ(VirtualCamera::Pick(), View("High")->camera.get());

    Build({{"First", true, 15}, {"Second", true, 15}});
    EXPECT_EQ(Current(), "First");
}

TEST_F(CamerasTest, ActivateWithNameSwitchesTheCurrentView) {
    Build({{"Main", true}, {"Construction", false}});
    EXPECT_TRUE(CameraManager::Instance().ActivateWithName("Construction"));
    EXPECT_FALSE(Live("Main"));
    EXPECT_TRUE(Live("Construction"));
    EXPECT_EQ(Current(), "Construction");

    EXPECT_TRUE(CameraManager::Instance().ActivateWithVirtualCamera(View("Main")->camera.get()));
    EXPECT_EQ(Current(), "Main");
    EXPECT_FALSE(Live("Construction"));
}

// A failed switch is not without effect: the views are turned off although no match is found to
// turn on.
TEST_F(CamerasTest, UnknownNameReturnsFalseAndLeavesNoViewLive) {
    Build({{"Main", true}, {"Focus", false}});
    EXPECT_FALSE(CameraManager::Instance().ActivateWithName("Nowhere"));
    EXPECT_FALSE(Live("Main"));
    EXPECT_FALSE(Live("Focus"));
    EXPECT_EQ(Current(), "Main");  // stays current, off
    EXPECT_FALSE(CameraManager::Instance().ActivateWithVirtualCamera(nullptr));
}

TEST_F(CamerasTest, DeactivateAndBusSwitchesLeaveTheCurrentViewAlone) {
    Build({{"Main", true}, {"Focus", false, 10, {Events::OnConstructionOpen}}});
    // The event reaches the view directly, without a switch by the manager, so Focus goes live
    // while Main remains current.
    EventManager::TriggerEvent(Events::OnConstructionOpen);
    EXPECT_TRUE(Live("Focus"));
    EXPECT_EQ(Current(), "Main");
    // Turning off the current view does not clear it or promote another one.
    EXPECT_TRUE(CameraManager::Instance().DeactivateWithName("Main"));
    EXPECT_FALSE(Live("Main"));
    EXPECT_EQ(Current(), "Main");
    EXPECT_FALSE(CameraManager::Instance().DeactivateWithName("Nowhere"));
    EXPECT_TRUE(CameraManager::Instance().DeactivateWithVirtualCamera(View("Focus")->camera.get()));
    EXPECT_FALSE(Live("Focus"));
}

TEST_F(CamerasTest, ShakeNeedsACurrentViewAndClears) {
    Build({{"Off", false}});
    // No view starts active, so there is no current one to shake and the call reports false.
    EXPECT_FALSE(CameraManager::Instance().ShakeCurrentCamera(2));

    Build({{"Main", true}});
    // The strength arrives unchanged as the noise gain of the current view's camera, and clearing
    // sets it back to 0.
    EXPECT_TRUE(CameraManager::Instance().ShakeCurrentCamera(2.5f));
    EXPECT_FLOAT_EQ(View("Main")->camera->noiseGain, 2.5f);
    View("Main")->ClearCameraShake();
    EXPECT_FLOAT_EQ(View("Main")->camera->noiseGain, 0);
}

TEST_F(CamerasTest, TargetsChangeOnTheNamedView) {
    Build({{"Main", true}});
    auto* builder = GameObject::Create("Builder");
    CameraManager::Instance().ChangeTarget("Main", builder);
    CameraManager::Instance().ChangeLookAt("Main", builder);
    // A name without a view is passed over.
    CameraManager::Instance().ChangeTarget("Nowhere", builder);
    EXPECT_EQ(View("Main")->camera->follow.get(), builder);
    EXPECT_EQ(View("Main")->camera->lookAt.get(), builder);
}

TEST_F(CamerasTest, DisablingTheManagerClearsTheCurrentView) {
    Build({{"Main", true}});
    // The instance can still be asked while disabled, but with its current view gone a shake is
    // refused.
    CameraManager::Instance().SetEnabled(false);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(CameraManager::Instance().ShakeCurrentCamera(1));
}

}  // namespace
}  // namespace hf::test
