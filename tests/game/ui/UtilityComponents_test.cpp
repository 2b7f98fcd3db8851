/*
 * Checks small scene and UI components by building a scene in code, setting their public fields,
 * advancing frames or seconds, and reading the result from transforms, cameras, anchors or clocks.
 * Pointers filled inside a scene builder are used while that scene is loaded. Screen size and
 * device data are set before the scene is built, so the components meet them from the start. The
 * connection monitor has a fixture of its own with two named scenes, because its restart goes back
 * to the first scene of the build list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/framework/LevelManager.h"
#include "game/ui/AutoDisabler.h"
#include "game/ui/AutoPooler.h"
#include "game/ui/ButtonRow.h"
#include "game/ui/ColliderRemover.h"
#include "game/ui/EventSlinger.h"
#include "game/ui/FOVChanger.h"
#include "game/ui/LookAtCamera.h"
#include "game/ui/Rotator.h"
#include "game/ui/SafeArea.h"
#include "game/ui/Switcher.h"
#include "game/ui/WifiMonitor.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/Expect.h"

namespace hf::test {
namespace {

class UtilityTest : public EngineFixture {};

// The parent is tilted by 90 degrees about z, so its y axis differs from the world's. A turn about
// the world axis would therefore give another local rotation than the one expected.
TEST_F(UtilityTest, RotatorTurnsInLocalSpaceEveryPhysicsStep) {
    Rotator* r = nullptr;
    LoadTestScene([&](Scene&) {
        auto* parent = GameObject::Create("Tilted");
        parent->transform().SetLocalEulerAngles({0, 0, 90});
        r = GameObject::Create("Windmill", parent)->AddComponent<Rotator>();
        r->axis = {0, 1, 0};
        r->speed = 90;
    });
    engine->time().timeScale = 0.5f;
    // At half speed 2 s of real time are 1 s of game time. 90 degrees per second over 50 steps is
    // 1.8 degrees a step and 90 in total, which carries forward, the z axis, onto the x axis.
    RunSeconds(2.0f);  // 1 s of scaled time: 50 steps
    ExpectNear(r->transform().localRotation() * Vec3::Forward(), {1, 0, 0}, 1e-4f);
}

TEST_F(UtilityTest, LookAtCameraFacesTheWayTheMainCameraFaces) {
    LookAtCamera* look = nullptr;
    Camera* cam = nullptr;
    LoadTestScene([&](Scene&) {
        auto* c = GameObject::Create("Main Camera");
        // The component is given no camera, so it has to find this one as the main camera.
        c->SetTag("MainCamera");
        cam = c->AddComponent<Camera>();
        c->transform().SetEulerAngles({40, 20, 0});
        look = GameObject::Create("HealthBar")->AddComponent<LookAtCamera>();
    });
    Run(1);
    ExpectNear(look->transform().forward(), cam->transform().forward(), 1e-4f);
    // Turning the camera a second time shows that the component keeps following and does not align
    // itself just once.
    cam->transform().SetEulerAngles({10, -60, 0});
    Run(1);
    ExpectNear(look->transform().forward(), cam->transform().forward(), 1e-4f);
}

// Timers overlap here: the first is due 1 s after the start, and re-enabling at 0.5 s adds one
// that is due at 1.5 s.
TEST_F(UtilityTest, AutoDisablerFiresPerEnablingInUnscaledTime) {
    GameObject* go = nullptr;
    LoadTestScene([&](Scene&) {
        go = GameObject::Create("Popup");
        go->AddComponent<AutoDisabler>()->delay = 1;
    });
    engine->time().timeScale = 0;  // unscaled: a paused game still closes it
    RunSeconds(0.5f);
    go->SetActive(false);
    go->SetActive(true);  // a second timer; the first is not cancelled
    // 0.5 + 0.52 = 1.02 s, just past the first timer and well before the second, so it is the
    // first that closes the object.
    RunSeconds(0.52f);
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    RunSeconds(0.3f);
    EXPECT_TRUE(go->activeSelf());  // only the newest timer is left
    // The object was last enabled at 1.02 s and the clock now reaches 2.04 s, just past that
    // timer's full second.
    RunSeconds(0.72f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(UtilityTest, AutoPoolerReturnsTheEffectWhenItStops) {
    // Static, so the prefab outlives the test body, whatever the pool still refers to.
    static const Prefab puff{"Puff", [](GameObject& root) {
                                 auto* ps = root.AddComponent<ParticleSystem>();
                                 ps->duration = 0.2f;
                                 ps->startLifetime = {0.2f, 0.2f};
                                 ps->bursts = {{0, 5}};
                                 root.AddComponent<AutoPooler>();
                             }};
    LoadTestScene();
    GameObject* go = engine->pool().Get(puff);
    // Looked at after 0.2 s, when the effect may just be ending, and again at 0.6 s, well past
    // emission and particle lifetime together (0.2 + 0.2 s).
    RunSeconds(0.2f);
    EXPECT_TRUE(go->activeSelf());
    RunSeconds(0.4f);
    EXPECT_FALSE(go->activeSelf());
    // An inactive object alone could also be one that was merely switched off. The free count
    // proves that it went back to the pool.
    EXPECT_EQ(engine->pool().FreeCount(puff), 1u);
}

// The grandchild carries two colliders, which would expose a removal that stops at direct children
// or takes just one per object.
TEST_F(UtilityTest, ColliderRemoverStripsEveryDescendantButNotTheParent) {
    GameObject *root = nullptr, *child = nullptr, *grandchild = nullptr;
    LoadTestScene([&](Scene&) {
        root = GameObject::Create("Preview");
        root->AddComponent<SphereCollider>();
        child = GameObject::Create("Body", root);
        child->AddComponent<BoxCollider>();
        grandchild = GameObject::Create("Hand", child);
        grandchild->AddComponent<SphereCollider>();
        grandchild->AddComponent<BoxCollider>();
    });
    ColliderRemover::RemoveColliders(root->transform());
    // A frame passes first, so a removal carried out at the end of the frame counts as well.
    Run(1);
    EXPECT_EQ(root->GetComponents<Collider>().size(), 1u);
    EXPECT_TRUE(child->GetComponents<Collider>().empty());
    EXPECT_TRUE(grandchild->GetComponents<Collider>().empty());
}

// Calls the handlers directly, without physics. The first and third calls are of the wrong kind,
// the second comes from an object outside layer 8, and the last meets both conditions.
TEST_F(UtilityTest, EventSlingerRelaysOnlyItsKindFromMaskedLayers) {
    EventSlinger* s = nullptr;
    Collider *enemy = nullptr, *wall = nullptr;
    LoadTestScene([&](Scene&) {
        s = GameObject::Create("Gate")->AddComponent<EventSlinger>();
        s->mode = EventSlinger::EventMode::TriggerExit;
        s->mask = LayerMask::Of({8});
        auto* e = GameObject::Create("Enemy");
        e->SetLayer(8);
        enemy = e->AddComponent<SphereCollider>();
        wall = GameObject::Create("Wall")->AddComponent<BoxCollider>();
    });
    std::vector<std::string> heard;
    s->onTriggerEnter.Connect([&](Collider& c) { heard.push_back("enter " + c.gameObject().name()); });
    s->onTriggerExit.Connect([&](Collider& c) { heard.push_back("exit " + c.gameObject().name()); });
    s->onCollisionExit.Connect([&](Collider& c) { heard.push_back("collision " + c.gameObject().name()); });
    s->OnTriggerEnter(*enemy);
    s->OnTriggerExit(*wall);
    s->OnCollisionExit(*enemy);
    s->OnTriggerExit(*enemy);
    // Comparing the whole list also rules out that a refused call reached one of the other two
    // signals.
    EXPECT_EQ(heard, std::vector<std::string>{"exit Enemy"});
}

TEST_F(UtilityTest, FovChangerFitsTheCameraToTheScreen) {
    // tan(30 deg) / (1125 / 2436) = 1.25016; atan of it = 51.34 deg; times 1.35.
    EXPECT_NEAR(FOVChanger::AdjustedFieldOfView(60, 1125.0f / 2436.0f), 69.31f, 0.01f);
    // On a square screen the aspect changes nothing: tan(45 deg) / 1 = 1, its arc tangent is 45
    // deg again, and the factor makes 60.75.
    EXPECT_NEAR(FOVChanger::AdjustedFieldOfView(90, 1), 45 * 1.35f, 1e-3f);
    // Gives the component the same aspect of 1 as the direct call above, so both must arrive at
    // 60.75.
    engine->input().SetScreenSize({1000, 1000});
    Camera* cam = nullptr;
    LoadTestScene([&](Scene&) {
        auto* go = GameObject::Create("Cam");
        cam = go->AddComponent<Camera>();
        cam->fieldOfView = 90;
        go->AddComponent<FOVChanger>();
    });
    Run(1);
    EXPECT_NEAR(cam->fieldOfView, 60.75f, 1e-3f);
}

TEST_F(UtilityTest, SafeAreaAnchorsToTheSafePartOfTheScreen) {
    auto device = std::make_unique<DesktopDeviceInfo>("en", Vec2{1125, 2436});
    // Origin and size in pixels, measured from the bottom: the safe part runs from y = 100 to 100
    // + 2236 = 2336. Divided by the height of 2436 these become the two anchors.
    device->SetSafeArea({0, 100, 1125, 2236});
    engine->services().device = std::move(device);
    RectTransform* rect = nullptr;
    LoadTestScene([&](Scene&) {
        auto* go = GameObject::Create("Hud");
        rect = go->AddComponent<RectTransform>();
        go->AddComponent<SafeArea>();
    });
    // No frame is run before this, so the component must have set its anchors while the scene was
    // loading.
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 0);
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 100.0f / 2436);
    EXPECT_FLOAT_EQ(rect->anchorMax.x, 1);
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 2336.0f / 2436);
}

TEST_F(UtilityTest, SafeAreaLetsTheLayoutsOwnTopMarginTakeAShallowNotch) {
    // The allowance is taken off the notch, and the rest never falls below zero: 132 - 60 = 72,
    // while 44 - 60 counts as 0. A negative allowance counts as 0 too, so a notch of 44 stays 44
    // and does not grow to 49.
    struct Case {
        float notch, allowance, top;  // the top anchor, in pixels from the bottom
    } const cases[] = {{0, 60, 2436}, {44, 60, 2436}, {132, 60, 2436 - 72}, {132, 0, 2436 - 132}, {44, -5, 2436 - 44}};
    for (const Case& c : cases) {
        auto device = std::make_unique<DesktopDeviceInfo>("en", Vec2{1125, 2436});
        // The second value is the inset at the top and the fourth the one at the bottom, which the
        // allowance must leave alone.
        device->SetSafeInsets(0, c.notch, 0, 34);
        engine->services().device = std::move(device);
        RectTransform* rect = nullptr;
        LoadTestScene([&](Scene&) {
            auto* go = GameObject::Create("Hud");
            rect = go->AddComponent<RectTransform>();
            go->AddComponent<SafeArea>()->topAllowance = c.allowance;
        });
        EXPECT_FLOAT_EQ(rect->anchorMax.y, c.top / 2436) << "notch " << c.notch << ", allowance " << c.allowance;
        EXPECT_FLOAT_EQ(rect->anchorMin.y, 34.0f / 2436) << "the bottom keeps the whole inset";
    }
}

// Shown buttons are placed one pitch apart with their centre at 0. Three at a pitch of 300 stand
// at -300, 0 and 300, two at -150 and 150.
TEST_F(UtilityTest, ButtonRowSpreadsTheShownButtonsAboutItsMiddle) {
    std::vector<RectTransform*> buttons;
    LoadTestScene([&](Scene&) {
        auto* go = GameObject::Create("Row");
        go->AddComponent<RectTransform>();
        auto* row = go->AddComponent<ButtonRow>();
        row->pitch = 300;
        for (const char* name : {"Build", "Map", "Upgrades"}) {
            auto* button = GameObject::Create(name, go)->AddComponent<RectTransform>();
            // Anchors and x start with values the row has to replace, while the height of 250 must
            // survive.
            button->anchorMin = button->anchorMax = {0, 0};
            button->anchoredPosition = {100, 250};
            buttons.push_back(button);
            row->items.emplace_back(button);
        }
    });
    // Leaves out hidden buttons, whose old positions mean nothing to the layout.
    auto xs = [&] {
        std::vector<float> out;
        for (RectTransform* b : buttons)
            if (b->gameObject().activeSelf()) out.push_back(b->anchoredPosition.x);
        return out;
    };
    engine->Tick(0.02f);
    EXPECT_EQ(xs(), (std::vector<float>{-300, 0, 300}));
    EXPECT_FLOAT_EQ(buttons[0]->anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(buttons[0]->anchoredPosition.y, 250) << "the row keeps each button's height";
    buttons[0]->gameObject().SetActive(false);  // every village stands: no more building
    // Hiding a button moves nothing by itself; the row lays out the rest on the next tick.
    engine->Tick(0.02f);
    EXPECT_EQ(xs(), (std::vector<float>{-150, 150}));
    buttons[0]->gameObject().SetActive(true);
    buttons[2]->gameObject().SetActive(false);
    engine->Tick(0.02f);
    // The numbers match the earlier pair but the buttons differ: Map moves from -150 to 150 as
    // Build returns and Upgrades goes.
    EXPECT_EQ(xs(), (std::vector<float>{-150, 150}));
}

// Engine time and tweens keep separate time scales, so both are checked after each switch.
TEST_F(UtilityTest, SwitcherPausesAndResumesBothClocks) {
    Switcher* s = nullptr;
    LoadTestScene([&](Scene&) { s = GameObject::Create("Pause")->AddComponent<Switcher>(); });
    std::vector<std::string> heard;
    s->OnTrue.Connect([&] { heard.push_back("true"); });
    s->OnFalse.Connect([&] { heard.push_back("false"); });
    s->Set(true);
    EXPECT_TRUE(s->Value);
    EXPECT_EQ(engine->time().timeScale, 0);
    EXPECT_EQ(engine->tweens().TimeScale(), 0);
    s->Set(false);
    EXPECT_EQ(engine->time().timeScale, 1);
    EXPECT_EQ(engine->tweens().TimeScale(), 1);
    // Without the pause option the switch still fires its event, as the third entry in the list
    // shows, but leaves the clock running.
    s->shouldPauseTime = false;
    s->Set(true);
    EXPECT_EQ(engine->time().timeScale, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"true", "false", "true"}));
}

// Starts in the second of two scenes, so that a restart from the first is visible by name. The
// panel begins hidden and the monitor is wired to it as the scene is built.
class WifiMonitorTest : public EngineFixture {
protected:
    WifiMonitorTest() {
        auto d = std::make_unique<DesktopDeviceInfo>();
        // Kept before ownership moves to the services, so the tests can cut the connection later.
        device = d.get();
        engine->services().device = std::move(d);
        engine->SetBuildList({{"Scenes/Splash.scene", {}},
                              {"Scenes/Village.scene", [this](Scene&) {
                                   auto* panel = GameObject::Create("WifiPanel");
                                   panel->SetActive(false);
                                   monitor = GameObject::Create("Wifi")->AddComponent<WifiMonitor>();
                                   monitor->wifiPanel = panel;
                               }}});
        engine->LoadSceneNow(1);
    }
    DesktopDeviceInfo* device = nullptr;
    WifiMonitor* monitor = nullptr;
};

TEST_F(WifiMonitorTest, ShowsItsPanelOncePerLossAndRestartsFromTheFirstScene) {
    LogCapture log;
    Run(3);
    EXPECT_FALSE(monitor->panelOpen());
    device->SetInternetReachable(false);
    // Five frames offline, yet one log line is expected: the loss is reported when it begins and
    // not again on each frame.
    Run(5);
    EXPECT_TRUE(monitor->panelOpen());
    EXPECT_TRUE(monitor->wifiPanel->activeSelf());
    EXPECT_EQ(engine->time().timeScale, 0);
    EXPECT_EQ(engine->tweens().TimeScale(), 0);
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "No internet connection."), 1);

    // The connection is still down here. The restart closes the panel and sets both clocks going
    // again all the same.
    monitor->OnRestartClicked();
    EXPECT_FALSE(monitor->panelOpen());
    EXPECT_FALSE(monitor->wifiPanel->activeSelf());
    EXPECT_EQ(engine->time().timeScale, 1);
    EXPECT_EQ(engine->tweens().TimeScale(), 1);
    // The first scene is active after this frame. The monitor may be gone with the old scene, so
    // the checks on it come before.
    Run(1);
    EXPECT_EQ(engine->activeScene()->name(), "Splash");
}

}  // namespace
}  // namespace hf::test
