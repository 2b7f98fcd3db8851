// A model drawn in a UI rectangle: fitted inside it, and only the parts that are shown.
#include "platform/render/ModelPainter.h"

#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/ModelImage.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

// LoadTestScene fills image and, in the first test, hat. Paint then refills list, and Drawn and
// Bounds read from it, so what they return describes the latest painting.
class ModelPainterTest : public EngineFixture {
protected:
    // Screen pixels map to output pixels one to one, y flipped.
    struct Identity final : PointMap {
        // Mirrors y about 1000: a UI rectangle from y 200 to y 600 lands between 800 and 400, with
        // its upper edge at the smaller output y.
        Vec2 Map(Vec2 p) const override { return {p.x, 1000 - p.y}; }
    };
    void Paint(const Rect& rect, float time = 0, ModelImage* on = nullptr) {
        // A null target means the fixture's own image, which must have been created by then.
        if (!on) on = image;
        list.Clear();
        UIDrawItem item{on, nullptr, rect, 1, false};
        PaintModel(*on, item, Identity{}, time, list);
    }
    // Returns a copy of the vertex positions in drawing order. Comparing two results is exact, so
    // they match just when the same vertices came out at the same places in the same order.
    std::vector<Vec2> Drawn(float time, ModelImage* on = nullptr) {
        Paint({0, 0, 400, 400}, time, on);
        std::vector<Vec2> out;
        for (const DrawVertex& v : list.vertices()) out.push_back(v.position);
        return out;
    }
    Rect Bounds() const {
        // The limits start inverted, so the first vertex replaces both. With an empty list they
        // would stay inverted, which is why the test asserts a triangle count above zero before it
        // calls this.
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const DrawVertex& v : list.vertices()) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        return Rect::MinMax(lo, hi);
    }

    ModelImage* image = nullptr;
    GameObject* hat = nullptr;
    DrawList list;
};

TEST_F(ModelPainterTest, FitsTheModelInsideItsRectangleAndDrawsOnlyShownParts) {
    LoadTestScene([&](Scene&) {
        GameObject* model = GameObject::Create("Model");
        model->AddComponent<ShapeRenderer>()->size = {1, 2, 1};
        hat = GameObject::Create("Hat", model);
        hat->transform().SetLocalPosition({0, 1.5f, 0});
        hat->AddComponent<ShapeRenderer>()->shape = Shape::Cone;
        model->SetActive(false);  // the world leaves it alone; the image still draws it
        image = GameObject::Create("Picture")->AddComponent<ModelImage>();
        image->model = model;
    });
    Paint({100, 200, 300, 400});
    const size_t both = list.triangleCount();
    ASSERT_GT(both, 0u);
    Rect b = Bounds();
    EXPECT_GE(b.x, 100 - 0.5f);
    EXPECT_LE(b.x + b.width, 400 + 0.5f);
    EXPECT_GE(b.y, 1000 - 600 - 0.5f);
    EXPECT_LE(b.y + b.height, 1000 - 200 + 0.5f);
    // The rectangle is 400 high, so the drawing must span more than 320 pixels.
    EXPECT_GT(b.height, 400 * 0.8f) << "the taller side fills the rectangle but for the padding";

    hat->SetActive(false);
    Paint({100, 200, 300, 400});
    EXPECT_GT(list.triangleCount(), 0u);
    EXPECT_LT(list.triangleCount(), both);

    image->model = {};
    Paint({100, 200, 300, 400});
    EXPECT_EQ(list.triangleCount(), 0u);
}

TEST_F(ModelPainterTest, ASpinStartsAgainFacingTheViewerWhenThePictureReturnsOrShowsAnotherModel) {
    GameObject* pup = nullptr;
    GameObject* kitty = nullptr;
    ModelImage* fresh = nullptr;
    LoadTestScene([&](Scene&) {
        GameObject* models = GameObject::Create("Models");
        // Lopsided, so every turn draws differently.
        auto lopsided = [&](const char* name) {
            GameObject* body = GameObject::Create(name, models);
            body->AddComponent<ShapeRenderer>()->size = {1, 1, 2};
            GameObject* nose = GameObject::Create("Nose", body);
            nose->transform().SetLocalPosition({0.3f, 0.6f, 0.9f});
            nose->AddComponent<ShapeRenderer>()->shape = Shape::Cone;
            return body;
        };
        pup = lopsided("Pup");
        kitty = lopsided("Kitty");
        // The stretch gives the second model an outline of its own, so its drawing cannot be
        // mistaken for the first one's.
        kitty->transform().SetLocalScale({1.5f, 0.5f, 1});
        kitty->SetActive(false);
        models->SetActive(false);
        image = GameObject::Create("Picture")->AddComponent<ModelImage>();
        image->model = models;
        image->spin = 90;
        fresh = GameObject::Create("Fresh")->AddComponent<ModelImage>();
        fresh->model = models;
        fresh->spin = 90;
    });
    const std::vector<Vec2> opened = Drawn(100);
    ASSERT_FALSE(opened.empty());
    EXPECT_NE(Drawn(100.1f), opened) << "it turns while in view";
    EXPECT_NE(Drawn(100.2f), opened);
    EXPECT_EQ(Drawn(130), opened) << "back in view, it shows its face again";

    // Turns the picture away from its starting pose again, so the change of model below has a turn
    // to undo.
    EXPECT_NE(Drawn(130.1f), opened);
    pup->SetActive(false);
    kitty->SetActive(true);
    // Only 0.05 passes since the last drawing, less than the 0.1 steps that kept turning above, so
    // the restart must come from the swapped model and not from a gap in time. The fresh image is
    // drawn here for the first time, which makes it the reference for a starting pose at an
    // unrelated clock time.
    EXPECT_EQ(Drawn(130.15f), Drawn(7, fresh)) << "another model starts its own turn";
}

}  // namespace
}  // namespace hf::test
