#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTestSupport.h"
#include "support/EngineFixture.h"
#include "support/Expect.h"

namespace hf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QueriesTest : public EngineFixture {
protected:
    QueriesTest() { LoadTestScene(); }
};

// ---------------------------------------------------------------- OverlapSphere per shape

struct OverlapCase {
    const char* name;
    ColliderSpec target;
    Vec3 queryCenter;
    float queryRadius;
    // States whether the one target in the scene has to be found; rows with false guard against
    // tests that accept mere bounds.
    bool found;
};
// Picked up by GoogleTest through the type's namespace, so a failing case is shown by name and not
// as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlapSphereShapes : public QueriesTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapSphereShapes, FindsExactlyTheShapesItTouches) {
    const OverlapCase& c = GetParam();
    Make("target", c.target);
    // No mask or trigger setting is passed, so the defaults apply; the targets in the table are
    // solid and on layer 0.
    auto hits = Physics::OverlapSphere(c.queryCenter, c.queryRadius);
    EXPECT_EQ(hits.size(), c.found ? 1u : 0u) << c.name;
}

ColliderSpec Scaled(ColliderSpec s, Vec3 scale) {
    s.scale = scale;
    return s;
}
INSTANTIATE_TEST_SUITE_P(
    Table, OverlapSphereShapes,
    ::testing::Values(
        OverlapCase{"sphere in reach", Sphere({0.99f, 0, 0}), {}, 0.5f, true},
        OverlapCase{"sphere out of reach", Sphere({1.01f, 0, 0}), {}, 0.5f, false},
        OverlapCase{"scaled sphere grows", Scaled(Sphere({1.45f, 0, 0}), {2, 1, 1}), {}, 0.5f, true},
        OverlapCase{
            "scaled sphere shrinks", Scaled(Sphere({0.8f, 0, 0}), {0.5f, 0.5f, 0.5f}), {}, 0.5f, false},
        OverlapCase{"box face in reach", Box({0.99f, 0, 0}), {}, 0.5f, true},
        OverlapCase{"box face out of reach", Box({1.01f, 0, 0}), {}, 0.5f, false},
        OverlapCase{"box corner diagonal out", Box({0.9f, 0, 0.9f}), {}, 0.5f, false},
        OverlapCase{"turned box corner in", Box({1.2f, 0, 0}, {1, 1, 1}, {0, 45, 0}), {}, 0.5f, true},
        OverlapCase{"turned box corner out", Box({1.22f, 0, 0}, {1, 1, 1}, {0, 45, 0}), {}, 0.5f, false},
        OverlapCase{"stretched box", Scaled(Box({1.4f, 0, 0}), {2, 1, 1}), {}, 0.5f, true},
        OverlapCase{
            "capsule tip in", Capsule({1.19f, 0, 0}, 0.25f, 1.4f, CapsuleCollider::Axis::X), {}, 0.5f, true},
        OverlapCase{"capsule tip out",
                    Capsule({1.21f, 0, 0}, 0.25f, 1.4f, CapsuleCollider::Axis::X),
                    {},
                    0.5f,
                    false},
        OverlapCase{"capsule side in", Capsule({0, 0, 0.74f}, 0.25f, 3.0f), {0, 1.2f, 0}, 0.5f, true},
        OverlapCase{"turned capsule lies down",
                    Turned(Capsule({0, 0.74f, 0}, 0.25f, 3.0f), {0, 0, 90}),
                    {1.2f, 0, 0},
                    0.5f,
                    true},
        OverlapCase{"capsule beyond its tip", Capsule({0, 2.0f, 0}, 0.25f, 3.0f), {0, 4.1f, 0}, 0.5f, false},
        OverlapCase{
            "zero-scaled sphere is a point", Scaled(Sphere({0.49f, 0, 0}), {0, 0, 0}), {}, 0.5f, true}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// ---------------------------------------------------------------- filters and order

TEST_F(QueriesTest, LayerMaskAndTriggerSettingChooseWhatIsSeen) {
    Make("default", Sphere({0, 0, 0}));
    Make("enemy", OnLayer(Sphere({0.2f, 0, 0}), 9));
    Make("player", OnLayer(Sphere({0.4f, 0, 0}), 8));
    Make("area", AsTrigger(OnLayer(Sphere({0.6f, 0, 0}), 9)));
    // Layer 40 has no bit in a mask, so this sphere is missing even from the unfiltered result
    // below.
    Make("odd layer", OnLayer(Sphere({0.8f, 0, 0}), 40));
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 2)), ElementsAre("default", "enemy", "player", "area"));
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 2, LayerMask::Of({9}))), ElementsAre("enemy", "area"));
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 2, LayerMask::Of({9}), QueryTriggerInteraction::Ignore)),
                ElementsAre("enemy"));
    // Both enemy-layer objects and the default one drop out, and the odd layer does not slip in
    // through the full mask.
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 2, LayerMask::Everything().Without(0).Without(9))),
                ElementsAre("player"));
    EXPECT_THAT(Physics::OverlapSphere({}, 2, LayerMask::Nothing()), IsEmpty());
}

TEST_F(QueriesTest, OnlyEnabledCollidersOnActiveObjectsCount) {
    Collider* off = Make("off", Sphere({}));
    Collider* hidden = Make("hidden", Sphere({}));
    GameObject* parent = GameObject::Create("parent");
    // This child is active itself; being under an inactive parent is enough to hide it.
    AddCollider(*GameObject::Create("child of inactive", parent), Sphere({}));
    off->SetEnabled(false);
    hidden->gameObject().SetActive(false);
    parent->SetActive(false);
    EXPECT_THAT(Physics::OverlapSphere({}, 1), IsEmpty());
    off->SetEnabled(true);
    parent->SetActive(true);
    // The hidden sphere was not switched back on. The others return in creation order, not in the
    // order in which they were enabled again.
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 1)), ElementsAre("off", "child of inactive"));
}

TEST_F(QueriesTest, DisablingTakesEffectAtOnceAfterOthersCameAndWent) {
    Collider* first = Make("first", Sphere({}));
    Make("second", Sphere({}));
    Collider* third = Make("third", Sphere({}));
    ASSERT_EQ(Physics::OverlapSphere({}, 1).size(), 3u);
    first->SetEnabled(false);  // the last one takes its place
    Run(1);
    Make("fourth", Sphere({}));
    ASSERT_THAT(Names(Physics::OverlapSphere({}, 1)), ElementsAre("second", "third", "fourth"));
    third->SetEnabled(false);
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 1)), ElementsAre("second", "fourth"));
}

TEST_F(QueriesTest, OverlapListsCreationOrderAndCastsListDistanceOrder) {
    // Created far, near, middle; a tie at equal distance falls back to creation order.
    Make("far", Sphere({4, 0, 0}));
    Make("near", Sphere({2, 0, 0}));
    Make("mid", Sphere({3, 0, 0.1f}));
    Make("mid twin", Sphere({3, 0, -0.1f}));
    EXPECT_THAT(Names(Physics::OverlapSphere({3, 0, 0}, 2)), ElementsAre("far", "near", "mid", "mid twin"));

    // The box's front starts at x = 0.1, so the near sphere is met after 1.4, the middle pair
    // after 2.4 and the far one after 3.4. The middle spheres mirror each other in z, which makes
    // their distances equal.
    auto hits = Physics::BoxCastAll({0, 0, 0}, {0.1f, 0.1f, 0.1f}, {1, 0, 0});
    std::vector<std::string> order;
    for (auto& h : hits) order.push_back(h.collider->gameObject().name());
    EXPECT_THAT(order, ElementsAre("near", "mid", "mid twin", "far"));
    // The single cast has to agree with the first entry of the full list.
    EXPECT_EQ(Physics::BoxCast({0, 0, 0}, {0.1f, 0.1f, 0.1f}, {1, 0, 0}).collider->gameObject().name(),
              "near");

    // Without the near one, a wider box meets the middle pair at the same distance: creation order decides.
    GameObject* nearObj = engine->FindObjectByName("near");
    nearObj->SetActive(false);
    auto first = Physics::BoxCast({0, 0, 0}, {0.1f, 0.1f, 0.3f}, {1, 0, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->gameObject().name(), "mid");
}

// Results are ordered by the age of the object first and by the order of colliders on it second.
// Sorting by the age of the collider alone would put bSphere in front.
TEST_F(QueriesTest, ObjectOrderComesBeforeTheCollidersOwnOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Collider* bSphere = AddCollider(*b, Sphere({}));  // the oldest collider, on the younger object
    Collider* aSphere = AddCollider(*a, Sphere({}));
    Collider* aBox = a->AddComponent<BoxCollider>();
    EXPECT_THAT(Physics::OverlapSphere({}, 1), ElementsAre(aSphere, aBox, bSphere));
}

// ---------------------------------------------------------------- box cast

struct CastCase {
    const char* name;
    ColliderSpec target;
    // Turns the box being cast; the target's own turn is in its spec.
    Quat orientation;
    // Distance the box travels until the surfaces meet, not the distance between centres.
    float expected;  // < 0: no hit
};
void PrintTo(const CastCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxCastShapes : public QueriesTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(BoxCastShapes, MeetsTheTargetAtItsSurface) {
    const CastCase& c = GetParam();
    Make("target", c.target);
    // The centre starts at x = -3 and the box may travel 5 units towards +X.
    RaycastHit hit = Physics::BoxCast({-3, 0, 0}, {0.25f, 0.25f, 0.25f}, {1, 0, 0}, c.orientation, 5.0f);
    // Returns early because a miss has no distance or normal to check.
    if (c.expected < 0) {
        EXPECT_FALSE(hit) << c.name;
        return;
    }
    ASSERT_TRUE(hit) << c.name;
    EXPECT_NEAR(hit.distance, c.expected, 2e-3f) << c.name;
    // A loose bound on purpose: where corners or edges meet, the exact normal depends on the pair
    // of shapes, but it must still point against the cast.
    EXPECT_LT(hit.normal.x, -0.5f) << c.name;  // faces back towards the cast
    EXPECT_NEAR(hit.normal.Length(), 1.0f, 1e-3f) << c.name;
}

// Expected values are 3 minus how far the two shapes reach towards each other. The cast box
// reaches 0.25, or 0.35355 when turned by 45 degrees; the unit box reaches 0.5, or 0.70711 when
// turned. So the sphere gives 3 - 0.25 - 0.5 = 2.25 and the lying capsule, with its tip at 1,
// gives 1.75. In the crossed case one edge runs along y and the other along z, so neither box has
// a face towards the other. The sphere at x = 3 would be met after 5.25, just past the limit of 5.
INSTANTIATE_TEST_SUITE_P(
    Table, BoxCastShapes,
    ::testing::Values(
        CastCase{"sphere", Sphere({}), {}, 2.25f}, CastCase{"box", Box({}), {}, 2.25f},
        CastCase{"turned box corner first", Box({}, {1, 1, 1}, {0, 45, 0}), {}, 3.0f - 0.25f - 0.70711f},
        CastCase{"standing capsule", Capsule({}, 0.25f, 2), {}, 2.5f},
        CastCase{"lying capsule tip first", Capsule({}, 0.25f, 2, CapsuleCollider::Axis::X), {}, 1.75f},
        CastCase{"turned cast box edge first", Sphere({}), Quat::Euler({0, 45, 0}), 3.0f - 0.35355f - 0.5f},
        CastCase{"turned cast box on turned box", Box({}, {1, 1, 1}, {0, 45, 0}), Quat::Euler({0, 45, 0}),
                 3.0f - 0.35355f - 0.70711f},
        CastCase{"crossed edges meet", Box({}, {1, 1, 1}, {0, 0, 45}), Quat::Euler({0, 45, 0}),
                 3.0f - 0.35355f - 0.70711f},
        CastCase{"passes beside", Sphere({0, 0, 0.8f}), {}, -1},
        CastCase{"beyond max distance", Sphere({3, 0, 0}), {}, -1},
        CastCase{"behind the start", Sphere({-5, 0, 0}), {}, -1}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(QueriesTest, BoxCastIgnoresWhatItStartsInAndHitsTheNearestAhead) {
    // A creature casting from inside its own capsule towards two others in a row.
    Make("self", Capsule({0, 0.5f, 0}, 0.25f, 1));
    // Created before the nearer one, so returning the first candidate in creation order would give
    // the wrong answer.
    Make("second", Capsule({0, 0.5f, 2.0f}, 0.25f, 1));
    Make("first", Capsule({0, 0.5f, 1.0f}, 0.25f, 1));
    // Its surface begins at x = 0.75 while the box reaches only 0.333, so the cast passes it by.
    Make("beside", Capsule({1.0f, 0.5f, 0.5f}, 0.25f, 1));
    RaycastHit hit = Physics::BoxCast({0, 0.5f, 0}, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, {0, 0, 1}, {}, 0.8f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "first");
    // 1 - 0.25 - 0.333 = 0.417, which is within the reach of 0.8 here and beyond the reach of 0.3
    // in the last check.
    EXPECT_NEAR(hit.distance, 1.0f - 0.25f - 1 / 3.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 0.75f, 1e-3f);  // on the front of the capsule
    EXPECT_NEAR(hit.point.x, 0.0f, 1e-3f);
    EXPECT_FALSE(Physics::BoxCast({0, 0.5f, 0}, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, {0, 0, 1}, {}, 0.3f));
}

TEST_F(QueriesTest, LongCastsCrossManyCells) {
    Make("far away", Box({0, 0, 300}, {2, 2, 2}));
    // No maximum distance is given, so the default must reach at least this far: 300 - 1 - 0.5 =
    // 298.5.
    RaycastHit hit = Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 298.5f, 1e-2f);
    EXPECT_TRUE(Physics::Raycast({{0, 0, -50}, {0, 0, 1}}));
    // The near face is at z = 299, which is 349 from the ray's start, so a reach of 300 stops
    // short.
    EXPECT_FALSE(Physics::Raycast({{0, 0, -50}, {0, 0, 1}}, 300));
}

// ---------------------------------------------------------------- raycast

TEST_F(QueriesTest, RaycastPicksTheNearestSurface) {
    Make("sphere", Sphere({10, 0, 0}));
    Make("box", Box({5, 0, 0}));
    Make("capsule", Capsule({2, 0, 0}, 0.25f, 2));
    Make("off the line", Sphere({1, 3, 0}));
    RaycastHit hit = Physics::Raycast({{-5, 0, 0}, {2, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "capsule");
    EXPECT_NEAR(hit.distance, 6.75f, 1e-4f);
    ExpectNear(hit.point, {1.75f, 0, 0}, 2e-3f);
    ExpectNear(hit.normal, {-1, 0, 0}, 2e-3f);

    // From inside the capsule it is not seen; the box is next, hit on its near face.
    hit = Physics::Raycast({{2, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "box");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    ExpectNear(hit.normal, {-1, 0, 0}, 2e-3f);

    // Down from above onto the capsule's rounded top.
    hit = Physics::Raycast({{2, 5, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    ExpectNear(hit.normal, {0, 1, 0}, 2e-3f);
}

TEST_F(QueriesTest, RaycastOnTurnedBoxAndMaskAndReach) {
    Make("turned", OnLayer(Box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), 3));
    RaycastHit hit = Physics::Raycast({{-5, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    // The turned box points an edge at the ray, so the hit comes at 5 - 0.7071 = 4.293, which the
    // reach of 4 further down just misses.
    EXPECT_NEAR(hit.distance, 5 - 0.70711f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({{-5, 0, 0}, {1, 0, 0}}, 10, LayerMask::Of({2})));
    EXPECT_FALSE(Physics::Raycast({{-5, 0, 0}, {1, 0, 0}}, 4));
    // A direction of zero length cannot be normalised and has to give no hit.
    EXPECT_FALSE(Physics::Raycast({{-5, 0, 0}, {0, 0, 0}}));
}

TEST_F(QueriesTest, AKeptHitReadsEmptyOnceItsColliderIsDestroyed) {
    Make("target", Sphere({3, 0, 0}));
    RaycastHit hit = Physics::Raycast({{0, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    engine->Destroy(&hit.collider->gameObject());
    // Lets the destruction take effect before the kept hit is read.
    Run(1);
    // The hit turns false by itself, so code that keeps one across frames must test it again
    // before using its collider.
    EXPECT_FALSE(hit);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {1, 0, 0}}));
}

// ---------------------------------------------------------------- the grid behind the queries

// Every collider the exact test accepts must be found, wherever it lies on the grid: many random
// spheres and axis-aligned boxes (some huge, some far away) against a brute-force answer.
TEST_F(QueriesTest, GridFindsTheSameCollidersAsBruteForce) {
    // A fixed seed gives the same scene on each run, so a failing query number can be reproduced.
    Random rng(7);
    struct Known {
        // Kept in creation order, which is also the order OverlapSphere promises, so the expected
        // list needs no sorting.
        Collider* c;
        bool box;
        Vec3 p;
        float r;
        Vec3 half;
    };
    std::vector<Known> known;
    for (int i = 0; i < 600; ++i) {
        // Every 50th collider is scattered over a much larger area, which puts a few far from the
        // crowded middle.
        float spread = i % 50 == 0 ? 5000.0f : 40.0f;
        // Braced initialisers are evaluated left to right, so the random values land in x, y and z
        // in a fixed order.
        Vec3 p{rng.Range(-spread, spread), rng.Range(-2.0f, 2.0f), rng.Range(-spread, spread)};
        if (i % 3 == 0) {
            Vec3 size{rng.Range(0.1f, 3.0f), rng.Range(0.1f, 3.0f), rng.Range(0.1f, 3.0f)};
            // Inside the branch for multiples of 3 this applies to i = 0, 291 and 582.
            if (i % 97 == 0) size = {60, 1, 25};  // wider than the grid keeps in its cells
            known.push_back({Make("b" + std::to_string(i), Box(p, size)), true, p, 0, size * 0.5f});
        } else {
            float r = rng.Range(0.05f, 1.5f);
            known.push_back({Make("s" + std::to_string(i), Sphere(p, r)), false, p, r, {}});
        }
    }
    for (int q = 0; q < 300; ++q) {
        Vec3 c{rng.Range(-45.0f, 45.0f), rng.Range(-2.0f, 2.0f), rng.Range(-45.0f, 45.0f)};
        // Every 25th query is large, so it covers much of the crowded middle at once; the others
        // are small.
        float r = q % 25 == 0 ? 30.0f : rng.Range(0.1f, 4.0f);
        std::vector<Collider*> expected;
        for (auto& k : known) {
            bool in;
            if (k.box) {
                Vec3 d = c - k.p;
                // Distance from the query centre to the box on each axis, clamped to zero inside
                // it. With half.x = 1, an offset of 3 leaves 2 and an offset of 0.5 leaves 0. This
                // works because the boxes are not turned.
                Vec3 out{std::max(0.0f, std::abs(d.x) - k.half.x), std::max(0.0f, std::abs(d.y) - k.half.y),
                         std::max(0.0f, std::abs(d.z) - k.half.z)};
                in = out.SqrLength() <= r * r;
            } else {
                in = (c - k.p).Length() <= r + k.r;
            }
            if (in) expected.push_back(k.c);
        }
        // Compares the lists in full, so a missing collider, a duplicate or a wrong order each
        // fail. ASSERT stops at the first bad query.
        ASSERT_EQ(Physics::OverlapSphere(c, r), expected) << "query " << q;
    }
}

TEST_F(QueriesTest, QueriesSeeMovesAfterASyncOrInTheNextPhase) {
    Collider* c = Make("mover", Sphere({0, 0, 0}));
    // A collider that was just created is found without an explicit sync.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u);
    c->transform().SetPosition({50, 0, 0});
    // Makes the move visible within the same phase; the later move relies on the frame to do so.
    Physics::SyncTransforms();
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), IsEmpty());
    EXPECT_EQ(Physics::OverlapSphere({50, 0, 0}, 0.1f).size(), 1u);
    c->transform().SetPosition({-50, 0, 0});
    static_cast<SphereCollider*>(c)->radius = 2;
    Run(1);
    // The probe sits on the new surface: -50 - 2 = -52. With the old radius the sphere would end
    // at -50.5, so this checks the field change as well as the move.
    EXPECT_EQ(Physics::OverlapSphere({-52, 0, 0}, 0.1f).size(), 1u);
}

// A sync reuses the shapes of colliders that did not change; each way of changing one shows.
struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything; what they
    // need arrives through the parameters.
    void (*change)(Collider& c, GameObject& parent);
    // Must lie where the unchanged collider does not reach, or the test would pass with a stale
    // shape.
    Vec3 seenAt;  // where a small probe finds the collider after the change
};
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class QueriesSeeChanges : public QueriesTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(QueriesSeeChanges, FromTheNextPhaseOn) {
    const ChangeCase& k = GetParam();
    GameObject* parent = GameObject::Create("parent");
    Collider* c = Make("child", Box({0, 0, 0}));
    // With false the child keeps its local pose, so it follows what is later done to the parent.
    c->transform().SetParent(&parent->transform(), false);
    // Confirms the starting place and makes the queries build the shape before it changes, so a
    // stale one can show.
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u);
    k.change(*c, *parent);
    Run(1);
    EXPECT_EQ(Physics::OverlapSphere(k.seenAt, 0.1f, LayerMask::Everything()).size(), 1u) << k.name;
}

// The unchanged unit box ends at 0.5. Scaling the parent by 10 moves its side to 5, so a probe at
// 4.5 is inside; a size of 9 moves it to 4.5, so 4.4 is inside. The two field changes leave the
// transform untouched, which means watching transforms alone would miss them.
INSTANTIATE_TEST_SUITE_P(
    Table, QueriesSeeChanges,
    ::testing::Values(
        ChangeCase{"parent moved", [](Collider&, GameObject& p) { p.transform().SetPosition({20, 0, 0}); }, {20, 0, 0}},
        ChangeCase{"parent scaled",
                   [](Collider&, GameObject& p) { p.transform().SetLocalScale({10, 10, 10}); }, {4.5f, 0, 0}},
        ChangeCase{"reparented",
                   [](Collider& c, GameObject&) {
                       GameObject* other = GameObject::Create("other");
                       other->transform().SetPosition({0, 30, 0});
                       c.transform().SetParent(&other->transform(), false);
                   },
                   {0, 30, 0}},
        ChangeCase{"size field", [](Collider& c, GameObject&) { static_cast<BoxCollider&>(c).size = {9, 1, 1}; },
                   {4.4f, 0, 0}},
        ChangeCase{"centre field",
                   [](Collider& c, GameObject&) { static_cast<BoxCollider&>(c).center = {0, 0, -7}; }, {0, 0, -7}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Replacing spaces is enough here, since the names in this table hold just letters and
        // spaces.
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(QueriesTest, LayerAndTriggerChangesShowWithoutAMove) {
    Collider* c = Make("still", Sphere({0, 0, 0}));
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, LayerMask::Of({0})).size(), 1u);
    // Neither this nor the trigger flag below moves the collider, so a sync that looks for changed
    // poses alone would keep the old filter data.
    c->gameObject().SetLayer(5);
    Run(1);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f, LayerMask::Of({0})), IsEmpty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, LayerMask::Of({5})).size(), 1u);
    c->isTrigger = true;
    Run(1);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f, LayerMask::Everything(), QueryTriggerInteraction::Ignore),
                IsEmpty());
}

TEST_F(QueriesTest, WarmQueriesAllocateNothing) {
    // Creatures on a lane: each senses ahead and around every fixed step.
    struct Sensor : Component {
        // Kept as members so that their capacity lasts from step to step; local vectors would
        // allocate anew each time.
        std::vector<Collider*> around;
        std::vector<RaycastHit> ahead;
        void FixedUpdate() override {
            Vec3 p = transform().position();
            // The overloads that fill a caller's vector are used here, because those returning one
            // must build it on each call.
            Physics::OverlapSphere(p, 1.5f, around);
            Physics::BoxCastAll(p, {0.3f, 0.3f, 0.3f}, {1, 0, 0}, ahead, {}, 2);
            Physics::BoxCast(p, {0.3f, 0.3f, 0.3f}, {1, 0, 0}, {}, 2);
        }
    };
    for (int i = 0; i < 200; ++i) {
        // A lattice of 20 by 10 with a spacing of 0.8. Spheres of radius 0.5 touch their
        // neighbours at that distance, so contacts are tracked while the sensors query.
        Collider* c = Make("c" + std::to_string(i), Sphere({float(i % 20) * 0.8f, 0, float(i / 20) * 0.8f}));
        c->gameObject().AddComponent<Sensor>();
    }
    // The first frames let the buffers grow to the size this scene needs; counting starts
    // afterwards.
    Run(5);
    uint64_t warm = Physics::Stats().bufferGrowths;
    uint64_t syncs = Physics::Stats().syncs;
    Run(20);
    EXPECT_EQ(Physics::Stats().bufferGrowths, warm);
    // Together with the contact count this shows that the measured frames did real work, so the
    // unchanged growth count is not the result of idle frames.
    EXPECT_GT(Physics::Stats().syncs, syncs);
    EXPECT_GT(Physics::Stats().contacts, 0u);
}

}  // namespace
}  // namespace hf::test
