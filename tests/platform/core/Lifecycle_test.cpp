/*
 * Checks when the engine calls the lifecycle methods of components and in what order: on building
 * and loading scenes, on switching objects on and off, and on destroying them. Probe components
 * write each call to a shared journal, which the tests compare with the expected sequence. Other
 * tests cover references to destroyed objects, finding objects, prefabs, the pool and reparenting.
 * What a journal holds depends on when the probe was given it, since calls made earlier go
 * unrecorded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/core/Prefab.h"
#include "support/EngineFixture.h"
#include "support/Probe.h"

namespace hf::test {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public EngineFixture {
protected:
    // Components write to the journal until the engine is gone.
    ~LifecycleTest() override { engine.reset(); }
    // Members of this class are destroyed before those of the base class, which holds the engine.
    // Without the reset in the destructor, the last OnDisable and OnDestroy calls would write to a
    // journal that is already gone.
    Journal j;
};

TEST_F(LifecycleTest, SceneObjectsWakeAfterBuildThenStartBeforeFirstUpdate) {
    int seenInAwake = 0;
    // Copies its value out in Awake. A result of 0 would mean that it woke inside AddComponent,
    // before the builder could set the field.
    struct Reader : Component {
        int* seen = nullptr;
        int value = 0;
        void Awake() override { *seen = value; }
    };
    LoadTestScene([&](Scene&) {
        auto* a = GameObject::Create("a")->AddComponent<Probe>();
        a->journal = &j;
        a->label = "a";
        auto* r = GameObject::Create("r")->AddComponent<Reader>();
        r->seen = &seenInAwake;
        r->value = 7;  // set after AddComponent, as a scene file's fields are: visible in Awake
        auto* b = GameObject::Create("b")->AddComponent<Probe>();
        b->journal = &j;
        b->label = "b";
    });
    EXPECT_EQ(seenInAwake, 7);
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    j.clear();
    Run(1);
    // Every Start comes before the first Update, so an Update can rely on all objects of the scene
    // having started.
    EXPECT_THAT(j, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    LoadTestScene();
    auto* go = GameObject::Create("x");
    // The object is switched off before the probe is added; otherwise the probe would wake at once
    // and the journal would miss it.
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->journal = &j;
    Run(2);
    EXPECT_TRUE(j.empty());
    go->SetActive(true);
    Run(1);
    EXPECT_THAT(j, ElementsAre("p.Awake", "p.OnEnable", "p.Start", "p.Update"));
    j.clear();
    go->SetActive(false);
    go->SetActive(true);
    // Awake and Start happen once in a component's life, so a second activation brings only the
    // disable and enable calls.
    EXPECT_THAT(j, ElementsAre("p.OnDisable", "p.OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentIsNotTickedAndStartWaitsForEnable) {
    LoadTestScene();
    auto* p = GameObject::Create("x")->AddComponent<Probe>();
    p->journal = &j;
    p->SetEnabled(false);
    // Removes the OnDisable written by switching the component off, so the journal shows only what
    // follows.
    j.clear();
    Run(2);
    EXPECT_TRUE(j.empty());
    p->SetEnabled(true);
    Run(1);
    EXPECT_THAT(j, ElementsAre("p.OnEnable", "p.Start", "p.Update"));
}

TEST_F(LifecycleTest, ChildFollowsParentActivity) {
    LoadTestScene();
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    auto* p = child->AddComponent<Probe>();
    // The scene is already running, so Awake and OnEnable were called inside AddComponent, before
    // the journal was set. That is why they are absent from the list below.
    p->journal = &j;
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays on while the parent is off, which is how the child comes back
    // together with it.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_THAT(j, ElementsAre("p.OnDisable", "p.OnEnable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndEmptiesRefs) {
    LoadTestScene();
    auto* go = GameObject::Create("x");
    auto* child = GameObject::Create("child", go);
    auto* p = go->AddComponent<Probe>();
    p->journal = &j;
    Ref<GameObject> ref = go;
    Ref<Probe> childProbe = child->AddComponent<Probe>();
    // Destroys its target in Update and then looks at its reference in the same call. The
    // reference still has to be valid there and is empty only after the frame; the early return
    // covers later updates.
    struct Killer : Component {
        Ref<GameObject> victim;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            engine().Destroy(victim.get());
            sawAliveAfterDestroy = bool(victim);
        }
    };
    auto* k = GameObject::Create("k")->AddComponent<Killer>();
    k->victim = go;
    Run(1);
    EXPECT_TRUE(k->sawAliveAfterDestroy);
    EXPECT_FALSE(ref);
    // Destroying the parent takes its child along, so a reference to a component on the child
    // empties as well.
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(j.back(), "p.OnDestroy");
    EXPECT_EQ(j[j.size() - 2], "p.OnDisable");
}

TEST_F(LifecycleTest, IfAliveCallsTheMethodUntilItsTargetIsDestroyed) {
    LoadTestScene();
    struct Counter : Component {
        int* sum = nullptr;
        void Add(int n) { *sum += n; }
    };
    int sum = 0;
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    c->sum = &sum;
    // The callable can outlive its target. The first two calls give 2 + 3 = 5; the call after
    // destruction does nothing, so the sum stays 5 and does not become 9.
    auto add = IfAlive(c, &Counter::Add);
    add(2);
    add(3);
    EXPECT_EQ(sum, 5);
    engine->Destroy(&c->gameObject());
    Run(1);
    add(4);
    EXPECT_EQ(sum, 5);
}

TEST_F(LifecycleTest, DestroyWithDelayUsesScaledTime) {
    LoadTestScene();
    Ref<GameObject> go = GameObject::Create("x");
    engine->Destroy(go.get(), 0.5f);
    // After 0.4 seconds the delay of 0.5 has not passed; after 0.6 in total it has.
    RunSeconds(0.4f);
    EXPECT_TRUE(go);
    RunSeconds(0.2f);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, OnlyComponentsWithUpdateAreTicked) {
    LoadTestScene();
    for (int i = 0; i < 3; ++i) GameObject::Create("q")->AddComponent<QuietProbe>()->journal = &j;
    // This probe gets no journal, so the entries counted below come from the three quiet ones
    // alone.
    GameObject::Create("p")->AddComponent<Probe>();
    Run(2);
    // Of four components only the one with an Update is ticked, yet the other three still get
    // their Start.
    EXPECT_EQ(engine->TickedCount(Component::kUpdate), 1u);
    EXPECT_EQ(std::count(j.begin(), j.end(), "quiet.Start"), 3);
}

TEST_F(LifecycleTest, SceneLoadReplacesSceneButSurvivorsLive) {
    // Scenes are entered in the list by path but loaded by index or by bare name, so
    // "Scenes/B.scene" answers to "B".
    engine->SetBuildList({{"Scenes/A.scene", [&](Scene&) {
                               auto* p = GameObject::Create("a")->AddComponent<Probe>();
                               p->journal = &j;
                               p->label = "a";
                               auto* keep = GameObject::Create("keep");
                               engine->DontDestroyOnLoad(keep);
                           }},
                          {"Scenes/B.scene", [&](Scene&) { GameObject::Create("b"); }}});
    int loaded = 0;
    engine->sceneLoaded.Connect([&](Scene& s) {
        ++loaded;
        j.push_back("loaded " + s.name());
    });
    engine->LoadSceneNow(0);
    Run(1);
    engine->LoadScene("B");
    EXPECT_EQ(engine->activeScene()->name(), "A");  // takes effect at the end of the frame
    Run(1);
    EXPECT_EQ(engine->activeScene()->name(), "B");
    EXPECT_EQ(loaded, 2);
    EXPECT_NE(engine->FindObjectByName("keep"), nullptr);
    EXPECT_EQ(engine->FindObjectByName("a"), nullptr);
    // The scene counts as loaded after its objects wake and before they start. The second Update
    // belongs to the frame in which the load of B was already requested, and A's objects are gone
    // before B is reported.
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "loaded A", "a.Start", "a.Update", "a.Update",
                               "a.OnDisable", "a.OnDestroy", "loaded B"));
}

TEST_F(LifecycleTest, AnObjectOfAnEndingSceneDoesNotWakeWhenAnotherActivatesIt) {
    // Switches another object on while its own scene is being torn down, the moment at which a
    // sleeping object could wake by mistake.
    struct Waker : Component {
        GameObject* sleeper = nullptr;
        void OnDisable() override { sleeper->SetActive(true); }
    };
    engine->SetBuildList({{"Scenes/A.scene", [&](Scene&) {
                               auto* waker = GameObject::Create("waker")->AddComponent<Waker>();
                               auto* sleeper = GameObject::Create("sleeper");
                               auto* p = sleeper->AddComponent<Probe>();
                               p->journal = &j;
                               p->label = "sleeper";
                               // Switched off while the scene is still being built, so the probe
                               // has not woken by the time the scene ends.
                               sleeper->SetActive(false);
                               waker->sleeper = sleeper;
                           }},
                          {"Scenes/B.scene", [&](Scene&) {}}});
    engine->LoadSceneNow(0);
    Run(1);
    engine->LoadScene("B");
    Run(1);
    // The message is put together only when the check fails, and then the journal has a first
    // entry to read.
    EXPECT_TRUE(j.empty()) << j.front();  // neither woke nor ended: it never lived
}

TEST_F(LifecycleTest, FindObjectsOfTypeIsInCreationOrderAcrossScenes) {
    LoadTestScene();
    auto* first = GameObject::Create("first")->AddComponent<Probe>();
    auto* second = GameObject::Create("second")->AddComponent<Probe>();
    // Surviving scene loads must not move the object in the results: it stays between first and
    // third, in the order of creation.
    engine->DontDestroyOnLoad(&second->gameObject());
    auto* third = GameObject::Create("third")->AddComponent<Probe>();
    third->gameObject().SetActive(false);
    EXPECT_THAT(engine->FindObjectsOfType<Probe>(), ElementsAre(first, second));
    EXPECT_THAT(engine->FindObjectsOfType<Probe>(true), ElementsAre(first, second, third));
}

TEST_F(LifecycleTest, PrefabInstanceWakesAfterItsBuilder) {
    LoadTestScene();
    // The builder sets the journal itself, so here Awake is recorded, unlike on a live object
    // whose journal is set after AddComponent.
    Prefab prefab{"Coin", [&](GameObject& root) {
                      auto* p = root.AddComponent<Probe>();
                      p->journal = &j;
                      j.push_back("built");
                  }};
    GameObject* a = Instantiate(prefab, {1, 2, 3});
    EXPECT_THAT(j, ElementsAre("built", "p.Awake", "p.OnEnable"));
    // Compares addresses, so the instance has to point to this very prefab and not to a copy.
    EXPECT_EQ(a->prefab(), &prefab);
    EXPECT_EQ(a->name(), "Coin");
    EXPECT_EQ(a->transform().position(), (Vec3{1, 2, 3}));
}

TEST_F(LifecycleTest, PoolReusesReleasedInstances) {
    LoadTestScene();
    Prefab prefab{"Bullet", [](GameObject& root) { root.AddComponent<QuietProbe>(); }};
    engine->pool().Warm(prefab, 2);
    size_t made = engine->pool().createdCount();
    GameObject* a = engine->pool().Get(prefab);
    GameObject* b = engine->pool().Get(prefab);
    EXPECT_TRUE(a->activeInHierarchy());
    engine->pool().Release(*a);
    EXPECT_FALSE(a->activeInHierarchy());
    // With two instances warmed and both handed out, the one just released is the one to return.
    // The created count therefore stays the same over all three calls to Get.
    EXPECT_EQ(engine->pool().Get(prefab), a);
    EXPECT_EQ(engine->pool().createdCount(), made);
    EXPECT_NE(a, b);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPose) {
    LoadTestScene();
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("child");
    child->transform().SetPosition({12, 0, 0});
    // The child keeps its place in the world, so its local position is worked out anew: (12 - 10)
    // / 2 = 1, with the parent at 10 and scaled by 2.
    child->transform().SetParent(&parent->transform());
    EXPECT_NEAR(child->transform().localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(child->transform().position().x, 12.0f, 1e-5f);
}

}  // namespace
}  // namespace hf::test
