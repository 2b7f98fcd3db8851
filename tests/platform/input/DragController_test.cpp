/*
 * Tests picking up, dragging and dropping an object with the pointer, from screen position to
 * final rest. The fixture places a camera, replaces physics with a simple sphere raycast and puts
 * one draggable "egg" at the origin. Pointer events go into the input, which offers a press to the
 * UI before the drag code; a release casts for a drop target, tells the target's handler and then
 * the release listeners. Handlers and listeners write to a shared journal, whose order the tests
 * compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Draggable.h"
#include "platform/input/Input.h"
#include "platform/input/PerspectiveViewport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIEvents.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ::testing::ElementsAre;

constexpr int kPlaceableLayer = 3;

/// Stands in for physics: every listed object is a sphere of `radius` around its position.
struct SphereWorld {
    // Not owned: a destroyed object has to be taken out before the next raycast, which reads every
    // entry.
    std::vector<GameObject*> objects;
    float radius = 0.5f;

    // Returns the nearest hit along the ray, or null. It relies on a ray direction of length 1, so
    // that the dot product is a distance.
    GameObject* Raycast(const PointerRay& ray, uint32_t mask) const {
        GameObject* best = nullptr;
        float bestT = 1e30f;
        for (GameObject* go : objects) {
            if (!go->activeInHierarchy() || !(mask & (1u << go->layer()))) continue;
            Vec3 oc = go->transform().position() - ray.origin;
            float t = Dot(oc, ray.direction);
            // oc - direction * t is the sideways offset of the centre from the ray. A centre 10
            // along and 0.4 aside gives t = 10 and is hit with radius 0.5; at 0.6 aside it is
            // missed. Negative t lies behind the origin, and on equal t the object listed first
            // wins.
            if (t < 0 || (oc - ray.direction * t).Length() > radius || t >= bestT) continue;
            best = go;
            bestT = t;
        }
        return best;
    }
};

class Recorder : public Component, public DropHandler {
public:
    std::vector<std::string>* journal = nullptr;
    void OnDrop(GameObject& dropped, const DropResult& r) override {
        journal->push_back("drop " + dropped.name() + " on " + r.target->name());
    }
};

class DragControllerTest : public EngineFixture {
protected:
    DragControllerTest() {
        LoadTestScene();
        auto camera = std::make_unique<PerspectiveViewport>();
        camera->position = {0, 10, -6};
        // The direction runs from the camera to the world origin, so the egg is in the centre of
        // the view.
        camera->rotation = Quat::LookRotation(Vec3{0, -10, 6}.Normalized());
        engine->input().SetViewport(std::move(camera));
        engine->input().drag().SetWorldRaycast(
            [this](const PointerRay& ray, uint32_t mask) { return world.Raycast(ray, mask); });

        egg = GameObject::Create("egg");
        egg->SetLayer(kPlaceableLayer);
        drag = egg->AddComponent<Draggable>();
        drag->height = 0.5f;
        drag->damping = 50;
        // Leaves out the egg's own layer, bit 3. During a drop the egg lies on the pointer's ray
        // and would otherwise be its own target.
        drag->dropMask = ~(1u << kPlaceableLayer);
        drag->OnSelected.Connect([this] { journal.push_back("selected"); });
        drag->OnReleased.Connect([this](const DropResult& r) {
            journal.push_back(std::string("released on ") + (r.target ? r.target->name() : "nothing"));
        });
        world.objects.push_back(egg);
        Run(1);
    }

    // Turns world points into pointer positions, so the tests can be written in world coordinates.
    // It needs the viewport set in the constructor, because the result is dereferenced.
    Vec2 ScreenOf(Vec3 world) {
        Vec3 p = *engine->input().WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    SphereWorld world;
    GameObject* egg = nullptr;
    Draggable* drag = nullptr;
    std::vector<std::string> journal;
};

TEST_F(DragControllerTest, DraggedObjectFollowsThePointerOnItsPlaneAndGlidesBack) {
    auto& input = engine->input();
    input.PointerDown(ScreenOf({0, 0, 0}));
    EXPECT_TRUE(drag->held());
    // The point has y = 0.5, the drag height, so it lies on the drag plane and the egg should land
    // on exactly this point.
    input.PointerMove(ScreenOf({2, 0.5f, 1}));
    Vec3 p = egg->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-3f);
    EXPECT_FLOAT_EQ(p.y, 0.5f);
    EXPECT_NEAR(p.z, 1, 1e-3f);
    Run(3);
    EXPECT_EQ(egg->transform().position(), p);  // held: no snap-back

    input.PointerUp(ScreenOf({2, 0.5f, 1}));
    EXPECT_THAT(journal, ElementsAre("selected", "released on nothing"));
    // From (2, 0.5, 1) the gap is about 2.29, so after one frame about 0.84 should be left.
    float gap = Distance(egg->transform().position(), {0, 0, 0});
    Run(1);  // one 0.02 s frame at damping 50 closes all but exp(-1) of the gap
    EXPECT_NEAR(Distance(egg->transform().position(), {0, 0, 0}), gap * std::exp(-1.0f), 1e-3f);
    Run(30);
    // Decay alone would only approach home; equality asks the glide to finish on it.
    EXPECT_EQ(egg->transform().position(), (Vec3{0, 0, 0}));
}

TEST_F(DragControllerTest, DropQueryResultReachesTheTargetThenTheReleaseListeners) {
    auto* slot = GameObject::Create("slot");
    slot->transform().SetPosition({3, 0, 2});
    slot->AddComponent<Recorder>()->journal = &journal;
    // The Recorder sits on the parent, so the drop must look for a handler upwards from the hit
    // object, while the reported target remains the child.
    auto* collider = GameObject::Create("slotCollider", slot);  // the hit lands on a child
    world.objects.push_back(collider);
    // Connected after the fixture's journal listener. Moving the home during the release makes the
    // glide end at the slot instead of the origin.
    drag->OnReleased.Connect([&](const DropResult& r) {
        if (r.target) drag->SetHome(r.target->transform().position());  // accepted: stays there
    });

    auto& input = engine->input();
    input.PointerDown(ScreenOf({0, 0, 0}));
    input.PointerMove(ScreenOf({3, 0, 2}));  // the egg itself is under the finger too, masked out
    input.PointerUp(ScreenOf({3, 0, 2}));
    EXPECT_THAT(journal, ElementsAre("selected", "drop egg on slotCollider", "released on slotCollider"));
    Run(30);
    Vec3 p = egg->transform().position();
    EXPECT_NEAR(p.x, 3, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_NEAR(p.z, 2, 1e-3f);
}

TEST_F(DragControllerTest, PressesTheUiTakesOrOnDisabledDraggablesPickNothing) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* blocker = GameObject::Create("blocker", canvas)->AddComponent<Image>();  // fills the screen
    auto& input = engine->input();
    // Can be reused for all the presses, because no move is sent and the egg stays at the origin.
    const Vec2 at = ScreenOf({0, 0, 0});

    input.PointerDown(at);
    input.PointerUp(at);
    EXPECT_TRUE(journal.empty());
    // The owner can still be read after the release.
    EXPECT_EQ(input.pressOwner(), &engine->ui());

    // Lets presses pass through the image, so the next one is refused only because the draggable
    // is disabled.
    blocker->raycastTarget = false;
    drag->SetEnabled(false);
    input.PointerDown(at);
    input.PointerUp(at);
    EXPECT_TRUE(journal.empty());

    drag->SetEnabled(true);
    input.PointerDown(at);
    EXPECT_EQ(input.pressOwner(), &input.drag());
    // The same point now picks the egg, which shows that the earlier presses did not simply miss.
    EXPECT_THAT(journal, ElementsAre("selected"));
}

TEST_F(DragControllerTest, DestroyingTheHeldObjectEndsTheDragQuietly) {
    auto& input = engine->input();
    input.PointerDown(ScreenOf({0, 0, 0}));
    engine->Destroy(egg);
    Run(1);
    // The list still holds the destroyed egg, and a raycast from the events below would read it.
    world.objects.clear();
    input.PointerMove({10, 10});
    input.PointerUp({10, 10});
    EXPECT_EQ(input.drag().held(), nullptr);
    // No "released" entry: the listeners are not told about a drag that ended by destruction.
    EXPECT_THAT(journal, ElementsAre("selected"));
}

}  // namespace
}  // namespace hf::test
