/*
 * Tests which colliders touch and which enter and exit messages their objects receive. Contacts
 * are worked out in fixed steps, so a test places shapes, runs a frame and then reads the contact
 * count or a shared log. Log lines have the form receiver, event and other collider, and their
 * order is part of what is checked. Tables of named cases cover the shape pairs and the ways a
 * collider can leave; the later tests cover timing, delivery order, ignored layers and a restart
 * of the engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTestSupport.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContactsTest : public EngineFixture {
protected:
    ContactsTest() { LoadTestScene(); }
    // Components write to the log until the engine is gone.
    ~ContactsTest() override { engine.reset(); }

    // Attaches a ContactLog that writes to the fixture's log. A collider made with plain Make
    // takes part in contacts but writes nothing.
    Collider* Logged(const std::string& name, const ColliderSpec& spec) {
        Collider* c = Make(name, spec);
        c->gameObject().AddComponent<ContactLog>()->log = &log;
        return c;
    }

    std::vector<std::string> log;
};

// ---------------------------------------------------------------- which shapes touch

struct PairCase {
    const char* name;
    ColliderSpec a, b;
    bool touch;
};
// The test library finds this by argument type, so it must stay in the namespace of PairCase.
// Failures then show the case name instead of raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs its test once per table row, each time with a new fixture and so with a new scene.
class ContactShapes : public ContactsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactShapes, TouchExactlyWhenTheShapesMeet) {
    const PairCase& c = GetParam();
    Make("a", c.a);
    Make("b", c.b);
    Run(1);
    // Counts contacts instead of messages, so the objects need no log.
    EXPECT_EQ(Physics::Stats().contacts, c.touch ? 1u : 0u) << c.name;
}

using Axis = CapsuleCollider::Axis;

// Most rows come in pairs just inside and just outside the touching distance. Spheres of radius
// 0.5 meet at 1. A box turned by 45 degrees reaches 0.707, so it meets the other box's face at
// 1.207: 1.2 touches and 1.22 does not. The capsules crossing a box edge keep the same inner
// segment and pass 0.141 from the edge, so radius 0.15 touches and 0.13 misses. New rows should
// keep such narrow margins, or a coarse bounds test could pass them.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactShapes,
    ::testing::Values(
        PairCase{"spheres touch", Sphere({}), Sphere({0.99f, 0, 0}), true},
        PairCase{"spheres apart", Sphere({}), Sphere({1.01f, 0, 0}), false},
        PairCase{"sphere on box face", Box({}), Sphere({0.99f, 0, 0}), true},
        PairCase{"sphere off box corner", Box({}), Sphere({0.9f, 0.9f, 0}), false},
        PairCase{"sphere and capsule side", Capsule({}, 0.25f, 2), Sphere({0.74f, 0.5f, 0}), true},
        PairCase{"sphere above capsule tip", Capsule({}, 0.25f, 2), Sphere({0, 1.51f, 0}), false},
        PairCase{"boxes face to face", Box({}), Box({0.99f, 0, 0}), true},
        PairCase{"boxes apart", Box({}), Box({1.01f, 0, 0}), false},
        PairCase{"turned box edge on face", Box({}), Box({1.2f, 0, 0}, {1, 1, 1}, {0, 45, 0}), true},
        PairCase{"turned box edge short", Box({}), Box({1.22f, 0, 0}, {1, 1, 1}, {0, 45, 0}), false},
        PairCase{"tilted box corner on face", Box({}), Box({1.33f, 0, 0}, {1, 1, 1}, {30, 45, 0}), true},
        PairCase{"tilted box corner short", Box({}), Box({1.345f, 0, 0}, {1, 1, 1}, {30, 45, 0}), false},
        // The top edge of one against the crossing bottom edge of the other, the pair tilted so that
        // neither the bounds nor a face tells them apart: only an edge-by-edge axis does.
        PairCase{"crossed box edges touch", Box({}, {1, 1, 1}, {75, 0, 0}),
                 Box({0, 1.2124f, 0.7f}, {1, 1, 1}, {30, 0, 45}), true},
        PairCase{"crossed box edges apart", Box({}, {1, 1, 1}, {75, 0, 0}),
                 Box({0, 1.2384f, 0.715f}, {1, 1, 1}, {30, 0, 45}), false},
        PairCase{"capsule beside box", Box({}), Capsule({0.74f, 0, 0}, 0.25f, 2), true},
        PairCase{"capsule clear of box", Box({}), Capsule({0.76f, 0, 0}, 0.25f, 2), false},
        PairCase{"lying capsule on box", Box({}), Turned(Capsule({0, 0.74f, 0}, 0.25f, 2), {0, 0, 90}), true},
        PairCase{"lying capsule above box", Box({}), Turned(Capsule({0, 0.76f, 0}, 0.25f, 2), {0, 0, 90}),
                 false},
        PairCase{"capsule end on box edge", Box({}), Capsule({0.65f, 1.4f, 0}, 0.25f, 2), true},
        PairCase{"capsule end past box edge", Box({}), Capsule({0.69f, 1.44f, 0}, 0.25f, 2), false},
        PairCase{"capsule crossing box edge", Box({}),
                 Turned(Capsule({0.6f, 0.6f, 0}, 0.15f, 1.1485f, Axis::X), {0, 0, -45}), true},
        PairCase{"thin capsule over box edge", Box({}),
                 Turned(Capsule({0.6f, 0.6f, 0}, 0.13f, 1.1085f, Axis::X), {0, 0, -45}), false},
        PairCase{"capsules side by side", Capsule({}, 0.25f, 2), Capsule({0.49f, 0, 0}, 0.25f, 2), true},
        PairCase{"capsules apart", Capsule({}, 0.25f, 2), Capsule({0.51f, 0, 0}, 0.25f, 2), false},
        PairCase{"crossed capsules", Capsule({}, 0.25f, 3, Axis::X),
                 Capsule({0, 0.49f, 0}, 0.25f, 3, Axis::Z), true},
        PairCase{"crossed capsules apart", Capsule({}, 0.25f, 3, Axis::X),
                 Capsule({0, 0.51f, 0}, 0.25f, 3, Axis::Z), false}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "spheres touch" becomes
        // "spheres_touch". Names must still differ after the replacement.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// ---------------------------------------------------------------- enter and exit

TEST_F(ContactsTest, TriggerPairEntersOnceAndExitsWhenApart) {
    // The radii add up to 1 + 0.5 = 1.5, so the walker overlaps at 1.2 and is well clear at 5.
    Logged("area", AsTrigger(Sphere({0, 0, 0}, 1)));
    Collider* walker = Logged("walker", Sphere({5, 0, 0}));
    Run(1);
    EXPECT_THAT(log, IsEmpty());
    walker->transform().SetPosition({1.2f, 0, 0});
    Run(1);
    // The collider created first hears first, then its partner.
    EXPECT_THAT(log, ElementsAre("area.TriggerEnter(walker)", "walker.TriggerEnter(area)"));
    log.clear();
    // Further steps with the overlap unchanged must not repeat the enter.
    Run(3);
    EXPECT_THAT(log, IsEmpty());
    walker->transform().SetPosition({5, 0, 0});
    Run(1);
    EXPECT_THAT(log, ElementsAre("area.TriggerExit(walker)", "walker.TriggerExit(area)"));
}

TEST_F(ContactsTest, SolidPairsCollideAndTriggersOnEitherSideMakeATriggerPair) {
    Logged("a", Sphere({0, 0, 0}));
    Logged("b", Sphere({0.5f, 0, 0}));
    // One trigger is enough: the solid d hears a trigger event as well. The second pair is 10
    // units away, so the pairs do not mix.
    Logged("c", AsTrigger(Sphere({10, 0, 0})));
    Logged("d", Sphere({10.5f, 0, 0}));
    Run(1);
    EXPECT_THAT(log, ElementsAre("a.CollisionEnter(b)", "b.CollisionEnter(a)", "c.TriggerEnter(d)",
                                 "d.TriggerEnter(c)"));
}

TEST_F(ContactsTest, ContactsOnlyComeInFixedSteps) {
    Logged("a", Sphere({0, 0, 0}));
    Logged("b", Sphere({0.5f, 0, 0}));
    // Frames run but no fixed step does, so the overlap goes unnoticed.
    engine->time().timeScale = 0;
    Run(5);
    EXPECT_THAT(log, IsEmpty());
    engine->time().timeScale = 1;
    Run(1);
    // One frame holds one fixed step, and the single pair gives one line to each side.
    EXPECT_EQ(log.size(), 2u);
}

// The ways for a collider to drop out of a contact without moving away.
enum class Leave { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };

struct LeaveCase {
    const char* name;
    Leave how;
    std::vector<std::string> expected;  // the leaver's own components hear the exit only if its object stays
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactEnds : public ContactsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ContactEnds, WhenAColliderLeavesTheSurvivorGetsTheExitOnce) {
    const LeaveCase& c = GetParam();
    Logged("area", AsTrigger(Sphere({0, 0, 0}, 1)));
    Collider* leaver = Logged("leaver", Sphere({0.5f, 0, 0}));
    Run(1);
    // Removes the enter messages, so what follows is the exits alone.
    log.clear();
    switch (c.how) {
        case Leave::DisableCollider:
            leaver->SetEnabled(false);
            break;
        case Leave::DeactivateObject:
            leaver->gameObject().SetActive(false);
            break;
        case Leave::DestroyObject:
            engine->Destroy(&leaver->gameObject());
            break;
        case Leave::DestroyCollider:
            engine->Destroy(leaver);
            break;
    }
    // More than one step, so an exit sent again later would show up.
    Run(3);
    EXPECT_EQ(log, c.expected) << c.name;
    EXPECT_EQ(Physics::Stats().contacts, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContactEnds,
    ::testing::Values(LeaveCase{"collider disabled",
                                Leave::DisableCollider,
                                {"area.TriggerExit(leaver)", "leaver.TriggerExit(area)"}},
                      LeaveCase{"object deactivated", Leave::DeactivateObject, {"area.TriggerExit(leaver)"}},
                      LeaveCase{"object destroyed", Leave::DestroyObject, {"area.TriggerExit(leaver)"}},
                      LeaveCase{"collider destroyed",
                                Leave::DestroyCollider,
                                {"area.TriggerExit(leaver)", "leaver.TriggerExit(area)"}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // The same replacement as for the shape table, for the same naming rule.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(ContactsTest, ExitOnDisableIsImmediateAndReEnablingEntersAgain) {
    Logged("area", AsTrigger(Sphere({0, 0, 0}, 1)));
    Collider* leaver = Logged("leaver", Sphere({0.5f, 0, 0}));
    Run(1);
    log.clear();
    leaver->SetEnabled(false);
    // No frame has run since the disable, so the exits are delivered from within that call.
    EXPECT_THAT(log, ElementsAre("area.TriggerExit(leaver)", "leaver.TriggerExit(area)"));
    log.clear();
    leaver->SetEnabled(true);
    // Entering, unlike leaving, waits for the next fixed step.
    Run(1);
    EXPECT_THAT(log, ElementsAre("area.TriggerEnter(leaver)", "leaver.TriggerEnter(area)"));
}

TEST_F(ContactsTest, DisabledComponentsAndObjectsDestroyedTogetherHearNothing) {
    Collider* a = Logged("a", Sphere({0, 0, 0}));
    Collider* b = Logged("b", Sphere({0.5f, 0, 0}));
    // Switches off the listener but not the collider, so the contact still forms and b is told
    // about it.
    a->GetComponent<ContactLog>()->SetEnabled(false);
    Run(1);
    EXPECT_THAT(log, ElementsAre("b.CollisionEnter(a)"));
    log.clear();
    // Both go before the next frame. b's log is still enabled, yet it gets no exit, because its
    // own object is being destroyed too.
    engine->Destroy(&a->gameObject());
    engine->Destroy(&b->gameObject());
    Run(2);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ContactsTest, AStepDeliversExitsFirstThenEntersInPairOrder) {
    Collider* a = Logged("a", Sphere({0, 0, 0}));
    Collider* b = Logged("b", Sphere({10, 0, 0}));
    // At 0.8 it touches a, while b is far off at 10, so (a, c) is the one contact at first.
    Collider* c = Logged("c", Sphere({0.8f, 0, 0}));
    Run(1);
    log.clear();
    // Afterwards a is at 0, b at 0.8 and c at 1.6. Neighbours overlap and a and c are apart, so
    // this one step has an exit and two enters to deliver.
    c->transform().SetPosition({1.6f, 0, 0});
    b->transform().SetPosition({0.8f, 0, 0});
    (void)a;
    Run(1);
    // The new pairs follow creation order, (a, b) before (b, c), though c was moved first.
    EXPECT_THAT(log, ElementsAre("a.CollisionExit(c)", "c.CollisionExit(a)",    //
                                 "a.CollisionEnter(b)", "b.CollisionEnter(a)",  //
                                 "b.CollisionEnter(c)", "c.CollisionEnter(b)"));
}

TEST_F(ContactsTest, AHandlerThatDisablesAColliderCutsItsPendingEnters) {
    // Changes the set of colliders from inside a contact message, while further messages of the
    // same step are still waiting.
    struct Disabler : Component {
        Collider* target = nullptr;
        void OnCollisionEnter(Collider&) override {
            if (target) target->SetEnabled(false);
        }
    };
    Collider* a = Logged("a", Sphere({0, 0, 0}));
    Logged("b", Sphere({0.4f, 0, 0}));
    // About 0.36 from both a and b, so all three pairs touch in the first step.
    Collider* c = Logged("c", Sphere({0.2f, 0.3f, 0}));
    a->gameObject().AddComponent<Disabler>()->target = c;
    Run(1);
    // (a, b) is delivered first; c leaves before its pairs were announced, so it owes no exits.
    EXPECT_THAT(log, ElementsAre("a.CollisionEnter(b)", "b.CollisionEnter(a)"));
    // Only (a, b) remains; the pairs of the disabled c must not be counted.
    EXPECT_EQ(Physics::Stats().contacts, 1u);
    log.clear();
    // Must be cleared first, or the enter of (a, c) would disable c again. The contact (a, b) has
    // lasted throughout and is not announced a second time.
    a->GetComponent<Disabler>()->target = nullptr;
    c->SetEnabled(true);
    Run(1);
    EXPECT_THAT(log, ElementsAre("a.CollisionEnter(c)", "c.CollisionEnter(a)", "b.CollisionEnter(c)",
                                 "c.CollisionEnter(b)"));
}

TEST_F(ContactsTest, IgnoredLayerPairsRaiseNoContactsButStayQueryable) {
    // Has to come before the step that would otherwise form the contact.
    Physics::IgnoreLayerCollision(8, 9);
    Logged("player", OnLayer(Sphere({0, 0, 0}), 8));
    Logged("enemy", OnLayer(Sphere({0.5f, 0, 0}), 9));
    // Touches the player at distance 0.6 but not the enemy at 1.1, and so shows that the player
    // still collides with other layers.
    Logged("neutral", Sphere({-0.6f, 0, 0}));
    Run(1);
    EXPECT_THAT(log, ElementsAre("player.CollisionEnter(neutral)", "neutral.CollisionEnter(player)"));
    // The query reaches spheres whose centres lie within 0.6: the enemy at 0 and the player at
    // 0.5, but not the neutral one at 1.1.
    EXPECT_EQ(Physics::OverlapSphere({0.5f, 0, 0}, 0.1f).size(), 2u);
    Physics::IgnoreLayerCollision(8, 9, false);
    // Asked with the layers swapped, because the setting belongs to the pair and not to an order.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
    log.clear();
    Run(1);
    // The pair enters although neither object has moved, and the lasting contact with neutral is
    // not repeated.
    EXPECT_THAT(log, ElementsAre("player.CollisionEnter(enemy)", "enemy.CollisionEnter(player)"));
}

TEST_F(ContactsTest, ANewEngineStartsWithAFreshWorld) {
    Logged("a", Sphere({}));
    Logged("b", Sphere({0.5f, 0, 0}));
    Run(1);
    ASSERT_EQ(Physics::Stats().contacts, 1u);
    // The static Physics calls must also work with no engine alive, and then answer as an empty
    // world.
    engine.reset();
    EXPECT_EQ(Physics::Stats().colliders, 0u);
    EXPECT_THAT(Physics::OverlapSphere({}, 1), IsEmpty());

    engine = std::make_unique<Engine>();
    // The fixture loaded its scene into the old engine, so the new one needs its own before
    // objects are made.
    LoadTestScene();
    log.clear();
    Logged("c", Sphere({}));
    Logged("d", Sphere({0.5f, 0, 0}));
    Run(1);
    // Just the new pair is reported, with no exits left over from a and b.
    EXPECT_THAT(log, ElementsAre("c.CollisionEnter(d)", "d.CollisionEnter(c)"));
}

}  // namespace
}  // namespace hf::test
