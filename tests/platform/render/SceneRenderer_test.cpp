/*
 * Builds small scenes, renders them at 90 by 195 and checks the renderer's two results: the world
 * image, read pixel by pixel, and the draw list, which holds icons, texts and canvases. A test
 * loads a scene, calls Render and then reads; a change to an object shows up after the next
 * Render. Screen points and canvas rectangles count y up from the bottom, while image rows and
 * draw list vertices count it down from the top, so expected values are often written as kH minus
 * something. The icon name test at the end needs no scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/ParticleSystem.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/IconSet.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/Overlays.h"
#include "support/Shapes.h"

namespace hf::test {
namespace {

constexpr int kW = 90, kH = 195;
const Color kSky = Color::Rgb(0x336699);

struct Channels {
    int r, g, b;
};
// Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest eight, so 0xff336699 gives
// 0x33, 0x66 and 0x99. Alpha is dropped.
Channels Split(uint32_t p) { return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)}; }

class SceneRendererTest : public EngineFixture {
protected:
    // Input gets the same size that Render passes on, so pointer positions and drawn rectangles
    // share one screen.
    SceneRendererTest() { engine->input().SetScreenSize({kW, kH}); }

    /// A camera at z = -10 looking along +z at the origin.
    Camera* AddCamera() {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->backgroundColor = kSky;
        return cam;
    }
    // Rows follow one another from the top, so Pixel(2, 2) reads index 2 * 90 + 2 = 182.
    // Supersampling does not change the index, as the image has already been reduced to output
    // size. Call it after Render and with x and y inside the screen, because nothing checks the
    // range.
    uint32_t Pixel(int x, int y) const { return renderer.worldImage()[size_t(y) * kW + size_t(x)]; }
    void Render() { renderer.Render(*engine, kW, kH); }

    SceneRenderer renderer;
};

TEST_F(SceneRendererTest, ShapesShowInTheirColourShadedAndTheBackgroundElsewhere) {
    LoadTestScene([&](Scene&) {
        AddCamera();
        AddShape(Shape::Box, {0, 0, 0}, Color::Red());
    });
    Render();
    Channels centre = Split(Pixel(kW / 2, kH / 2));
    EXPECT_GT(centre.r, 80);
    // Shading scales the colour's channels, so those that are zero in pure red must stay exactly
    // zero.
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    EXPECT_LT(centre.r, 255);  // a face that does not look straight at the light is darker than its colour
    EXPECT_EQ(Pixel(2, 2), PackColor(kSky));
}

TEST_F(SceneRendererTest, NearerShapeHidesFartherOneAndDisabledOrInactiveShapesAreNotDrawn) {
    ShapeRenderer *front = nullptr, *back = nullptr;
    LoadTestScene([&](Scene&) {
        AddCamera();
        back = AddShape(Shape::Sphere, {0, 0, 4}, Color::Green(), {4, 4, 4});
        front = AddShape(Shape::Box, {0, 0, 0}, Color::Rgb(0x0000ff));  // created later, nearer
    });
    Render();
    EXPECT_GT(Split(Pixel(kW / 2, kH / 2)).b, 50);
    EXPECT_EQ(Split(Pixel(kW / 2, kH / 2)).g, 0);

    // Takes the layers away one at a time, by two different routes: disabling the component
    // uncovers the sphere, then deactivating the whole object uncovers the sky.
    front->SetEnabled(false);
    Render();
    EXPECT_GT(Split(Pixel(kW / 2, kH / 2)).g, 50);

    back->gameObject().SetActive(false);
    Render();
    EXPECT_EQ(Pixel(kW / 2, kH / 2), PackColor(kSky));
}

TEST_F(SceneRendererTest, EveryShapeKindDrawsAndAShapeAcrossTheNearPlaneIsClipped) {
    for (Shape shape : {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder, Shape::Cone, Shape::Plane}) {
        LoadTestScene([&](Scene&) {
            auto* cam = AddCamera();
            // Seen from height 0 the flat plane would be edge-on and could miss the centre pixel,
            // so the camera is raised and tilted down.
            cam->transform().SetPosition({0, 5, -10});
            cam->transform().LookAt({0, 0, 0});
            AddShape(shape, {0, 0, 0}, Color::White(), {3, 3, 3});
        });
        Render();
        EXPECT_NE(Pixel(kW / 2, kH / 2), PackColor(kSky)) << int(shape);
    }
    // A floor that runs under the camera and far ahead.
    LoadTestScene([&](Scene&) {
        auto* cam = AddCamera();
        // The camera stands above the middle of the floor, which therefore reaches behind it.
        // Triangles that cross the near plane have to be cut there, since points behind the camera
        // have no usable projection.
        cam->transform().SetPosition({0, 2, 0});
        AddShape(Shape::Plane, {0, 0, 0}, Color::White(), {50, 1, 50});
    });
    Render();
    EXPECT_NE(Pixel(kW / 2, kH - 2), PackColor(kSky));  // the floor at the bottom of the view
    EXPECT_EQ(Pixel(kW / 2, 2), PackColor(kSky));       // the sky above the horizon
}

TEST_F(SceneRendererTest, ShadowsDarkenTheGroundUnderAShapeAndParticlesDraw) {
    ParticleSystem* sparks = nullptr;
    LoadTestScene([&](Scene&) {
        auto* cam = AddCamera();
        cam->transform().SetPosition({0, 12, -8});
        cam->transform().LookAt({0, 0, 0});
        AddShape(Shape::Plane, {0, 0, 0}, Color::White(), {40, 1, 40});
        auto* ball = AddShape(Shape::Sphere, {1.5f, 1, 0}, Color::Red(), {1, 1, 1});
        ball->castShadow = true;
        auto* go = GameObject::Create("sparks");
        go->transform().SetPosition({-1.5f, 1, 2});
        sparks = go->AddComponent<ParticleSystem>();
        // With automatic play off and no speed, the single particle from Emit(1) stays at the
        // object's position, where the test later looks for it.
        sparks->playOnAwake = false;
        sparks->startSpeed = {0, 0};
        sparks->startSize = {1.5f, 1.5f};
        sparks->startColor = sparks->endColor = Color::Green();
    });
    sparks->Emit(1);
    Render();
    EXPECT_EQ(renderer.worldStats().particles, 1);
    // Seen from above and in front: the ground just before the ball lies in its shadow.
    const Vec3 shadowSide = Camera::main()->WorldToScreenPoint({1.5f, 0, -0.3f}, {kW, kH});
    // Mirrors the shadowed point across x = 0, where the camera stands. Both lie on the same white
    // ground at the same distance, so the shadow is what sets them apart.
    const Vec3 open = Camera::main()->WorldToScreenPoint({-1.5f, 0, -0.3f}, {kW, kH});
    const Vec3 particle = Camera::main()->WorldToScreenPoint({-1.5f, 1, 2}, {kW, kH});
    // Screen points count up from the bottom and image rows down from the top: a y of 0.5 becomes
    // row 195 - 1 - 0 = 194, the last one.
    auto at = [&](Vec3 p) { return Split(Pixel(int(p.x), kH - 1 - int(p.y))); };
    EXPECT_LT(at(shadowSide).r, at(open).r);

    // The white ground behind is high in both channels, so strong green with little red shows that
    // the particle covers it.
    EXPECT_GT(at(particle).g, 150);
    EXPECT_LT(at(particle).r, 60);
}

TEST_F(SceneRendererTest, IconsOfVisibleShapesGoToTheDrawListAndHiddenOnesDoNot) {
    ShapeRenderer* wall = nullptr;
    LoadTestScene([&](Scene&) {
        AddCamera();
        AddShape(Shape::Sphere, {0, 0, 2}, Color::White())->icon = "egg";
        // Stands between the camera at z = -10 and the sphere at z = 2, and is large enough to
        // cover the whole sphere.
        wall = AddShape(Shape::Box, {0, 0, -3}, Color::Black(), {8, 8, 0.5f});
    });
    // Counts the egg icons of the latest Render, so call it again after each frame.
    auto icons = [&] {
        int n = 0;
        for (auto& c : renderer.drawList().commands())
            if (c.kind == DrawKind::Icon && c.codepoint == IconCodepoint("egg")) ++n;
        return n;
    };
    Render();
    EXPECT_EQ(icons(), 0);
    wall->SetEnabled(false);
    Render();
    EXPECT_EQ(icons(), 1);
}

// Icons and world canvases behind a wall, in front of it and beside it. Whether the rasteriser
// draws the world, a drawer elsewhere does (leaving the depth buffer empty) or one gives the frame
// back, the wall hides the same ones.
TEST_F(SceneRendererTest, SolidShapesHideTheSameOverlaysWhoeverDrawsTheWorld) {
    auto fakeGpu = [](bool draws) {
        return [draws](const WorldFrame& f, std::vector<uint32_t>& image) {
            // Frame sizes include the supersampling, so dividing by the factor gives the output
            // size. The plain black image is enough here, because this test compares overlays and
            // does not look at the world's pixels.
            image.assign(size_t(f.width / f.factor) * size_t(f.height / f.factor), 0xff000000u);
            return draws;
        };
    };
    for (bool orthographic : {false, true})
        for (int supersample : {1, 2}) {
            SCOPED_TRACE(testing::Message() << (orthographic ? "orthographic" : "perspective") << " x" << supersample);
            LoadTestScene([&](Scene&) {
                AddCamera()->orthographic = orthographic;
                // The wall spans x from -2.75 to -0.25. In perspective the line from the camera to
                // the egg at x = -1.5, z = 3 meets the wall's front at about x = -1.1, so the egg
                // is hidden in both projections, while things at x = 1.5 stay clear of it.
                AddShape(Shape::Box, {-1.5f, 0, 0}, Color::Black(), {2.5f, 10, 0.5f});
                AddIconShape({-1.5f, 1, 3}, "egg");      // behind
                AddIconShape({-1.5f, -1, -3}, "coin");   // in front
                AddIconShape({1.5f, 1, 3}, "castle");    // beside
                AddWorldCanvas({-1.5f, -1.5f, 3}, Color::Red());
                AddWorldCanvas({-1.5f, 1.5f, -3}, Color::Green());
                AddWorldCanvas({1.5f, -1.5f, 3}, Color::Rgb(0x0000ff));
            });
            renderer.supersample = supersample;
            // The first frame must be the rasteriser's own, as it is the reference for the two
            // drawer runs below.
            renderer.worldDrawer = nullptr;
            Render();
            std::vector<uint32_t> icons;
            // Icons arrive as commands, while canvases are recognised by the colours of their
            // vertices, so the two kinds are collected in separate loops.
            bool red = false, green = false, blue = false;
            for (const DrawCommand& c : renderer.drawList().commands())
                if (c.kind == DrawKind::Icon) icons.push_back(c.codepoint);
            for (const DrawVertex& v : renderer.drawList().vertices()) {
                red |= v.r == 255 && v.g == 0;
                green |= v.g == 255 && v.r == 0;
                blue |= v.b == 255 && v.r == 0;
            }
            // Coin and castle remain. Together with the egg count of zero below, this pins down
            // which icon was hidden.
            EXPECT_EQ(icons.size(), 2u);
            EXPECT_EQ(std::count(icons.begin(), icons.end(), IconCodepoint("egg")), 0);
            EXPECT_FALSE(red);
            EXPECT_TRUE(green && blue);

            // Holds the reference list as text, so a mismatch covers kind, place and order of the
            // overlays, and a failure prints readable lines.
            const std::vector<std::string> cpu = DrawLines(renderer.drawList());
            for (bool draws : {true, false}) {
                renderer.worldDrawer = fakeGpu(draws);
                Render();
                EXPECT_EQ(DrawLines(renderer.drawList()), cpu) << (draws ? "drawn elsewhere" : "given back");
            }
        }
}

TEST_F(SceneRendererTest, ADrawerThatFailsAFrameIsNotAskedAgain) {
    LoadTestScene([&](Scene&) {
        AddCamera();
        AddShape(Shape::Box, {0, 0, 0}, Color::Red());
    });
    Render();
    const std::vector<uint32_t> cpu = renderer.worldImage();
    int calls = 0;
    // Refuses the first frame and would accept a second. If the renderer did ask again, the count
    // would reach 2 and the image, which this drawer leaves unfilled, could differ from the
    // reference.
    renderer.worldDrawer = [&calls](const WorldFrame&, std::vector<uint32_t>&) { return ++calls > 1; };
    for (int frame = 0; frame < 3; ++frame) {
        Render();
        // Holds for the refused frame as well: the renderer falls back to the rasteriser within
        // the same Render, so no frame is lost.
        EXPECT_EQ(renderer.worldImage(), cpu) << "frame " << frame;
    }
    EXPECT_EQ(calls, 1);
    // The renderer clears the member itself. To use a drawer again after a refusal, it has to be
    // assigned anew.
    EXPECT_FALSE(renderer.worldDrawer);
}

/// A screen canvas with one image filling `rect` (canvas units = pixels: no scaler).
Image* AddImage(GameObject* canvas, Rect rect) {
    auto* go = GameObject::Create("image", canvas);
    auto* rt = go->AddComponent<RectTransform>();
    // With both anchors and the pivot in the lower-left corner, the anchored position is simply
    // that corner and sizeDelta is the full size.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = rect.min();
    rt->sizeDelta = rect.size();
    return go->AddComponent<Image>();
}

// The limits start inverted so that the first vertex replaces them; an empty list leaves minX
// above maxX.
struct Extent {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    uint8_t r = 0, a = 0;
};
Extent TrianglesExtent(const DrawList& list) {
    Extent e;
    for (auto& v : list.vertices()) {
        e.minX = std::min(e.minX, v.position.x);
        e.maxX = std::max(e.maxX, v.position.x);
        e.minY = std::min(e.minY, v.position.y);
        e.maxY = std::max(e.maxY, v.position.y);
        // Colour is overwritten at every vertex, so the last one counts. That is meaningful for
        // lists with a single evenly coloured image, as in the tests that read it.
        e.r = v.r;
        e.a = v.a;
    }
    return e;
}

TEST_F(SceneRendererTest, ScreenImagesLandAtTheirRectangleWithYDownAndFillsShowTheirAmount) {
    Image* image = nullptr;
    LoadTestScene([&](Scene&) {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        image = AddImage(canvas, {10, 20, 40, 30});  // bottom-left origin
        image->color = Color::Red();
    });
    Render();
    Extent e = TrianglesExtent(renderer.drawList());
    EXPECT_FLOAT_EQ(e.minX, 10);
    EXPECT_FLOAT_EQ(e.maxX, 50);
    // The rectangle reaches from 20 to 50 above the bottom, which is 145 to 175 counted from the
    // top of a 195 high screen.
    EXPECT_FLOAT_EQ(e.minY, float(kH - 50));
    EXPECT_FLOAT_EQ(e.maxY, float(kH - 20));

    struct FillCase {
        FillMethod method;
        int origin;
        Extent expected;
    };
    // Half of the 40 by 30 image is 20 across or 15 up. Filling from the bottom therefore covers
    // 20 to 35 above the lower screen edge, which is 160 to 175 from the top.
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0, {10, 30, float(kH - 50), float(kH - 20)}},
        {FillMethod::Horizontal, 1, {30, 50, float(kH - 50), float(kH - 20)}},
        {FillMethod::Vertical, 0, {10, 50, float(kH - 35), float(kH - 20)}},  // from the bottom
        {FillMethod::Vertical, 1, {10, 50, float(kH - 50), float(kH - 35)}},
    };
    image->type = ImageType::Filled;
    image->SetFillAmount(0.5f);
    for (const auto& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        Render();
        Extent got = TrianglesExtent(renderer.drawList());
        SCOPED_TRACE(testing::Message() << int(c.method) << " origin " << c.origin);
        EXPECT_NEAR(got.minX, c.expected.minX, 1e-3f);
        EXPECT_NEAR(got.maxX, c.expected.maxX, 1e-3f);
        EXPECT_NEAR(got.minY, c.expected.minY, 1e-3f);
        EXPECT_NEAR(got.maxY, c.expected.maxY, 1e-3f);
    }
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 0;
    image->SetFillAmount(0.25f);  // a quarter from the bottom, clockwise: the lower-left quarter
    Render();
    Extent pie = TrianglesExtent(renderer.drawList());
    // The pie turns about the image's centre, 30 across and 35 up. A lower-left quarter must end
    // at that x and must not rise above that height.
    EXPECT_NEAR(pie.maxX, 30, 1e-3f);
    EXPECT_NEAR(pie.minY, float(kH - 35), 1e-3f);
    // An empty fill must add no vertices at all, not even triangles without area.
    image->SetFillAmount(0);
    Render();
    EXPECT_TRUE(renderer.drawList().vertices().empty());
}

TEST_F(SceneRendererTest, StateTintAndCanvasGroupAlphaColourTheImage) {
    Button* button = nullptr;
    CanvasGroup* group = nullptr;
    LoadTestScene([&](Scene&) {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        group = canvas->AddComponent<CanvasGroup>();
        auto* image = AddImage(canvas, {0, 0, 40, 40});
        image->color = Color::White();
        button = image->gameObject().AddComponent<Button>();
    });
    Run(1);
    Render();
    EXPECT_EQ(TrianglesExtent(renderer.drawList()).r, 255);
    // The point is the middle of the 40 by 40 image in the lower-left corner, so the press lands
    // on the button.
    engine->input().PointerDown({20, 20});
    Render();
    EXPECT_LT(TrianglesExtent(renderer.drawList()).r, 230);  // pressed: darker
    engine->input().PointerUp({20, 20});
    button->interactable = false;
    group->alpha = 0.5f;
    Render();
    Extent e = TrianglesExtent(renderer.drawList());
    // 255 * 0.5 * 0.5 is 63.75, and the tolerance of 2 leaves room for rounding at either step.
    EXPECT_NEAR(e.a, 64, 2);  // disabled tint's half alpha times the group's half
}

TEST_F(SceneRendererTest, TextsBecomeTextCommandsAtTheCanvasScale) {
    LoadTestScene([&](Scene&) {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::Create("label", canvas);
        go->transform().SetLocalScale({2, 2, 1});
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = {30, 10};
        auto* t = go->AddComponent<Text>();
        t->text = "Hi <size=20>there</size>";
        t->fontSize = 10;
    });
    Render();
    const DrawCommand* text = nullptr;
    // Keeps a pointer into the renderer's own list, so it must be used before the next Render.
    for (auto& c : renderer.drawList().commands())
        if (c.kind == DrawKind::Text) text = &c;
    ASSERT_NE(text, nullptr);
    // The size tag splits the string in two: "Hi " at the font size of 10 and "there" at 20.
    ASSERT_EQ(text->runs->size(), 2u);
    EXPECT_FLOAT_EQ(text->pixelsPerPoint, 2);  // the object's scale doubles it
    // The rectangle is already in pixels: 30 units wide times the scale of 2.
    EXPECT_FLOAT_EQ(text->rect.width, 60);
}

TEST_F(SceneRendererTest, WorldSpaceCanvasesAreDrawnThroughTheCamera) {
    LoadTestScene([&](Scene&) {
        AddCamera();
        auto* go = GameObject::Create("HealthBar");
        go->transform().SetPosition({0, 0, 0});
        // Turns canvas units into world units: 100 by 20 becomes 1 by 0.2.
        go->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        auto* canvas = go->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::WorldSpace;
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = {100, 20};
        // The child is given no size of its own, and the width check below expects it to fill the
        // whole bar.
        auto* fill = GameObject::Create("fill", go);
        fill->AddComponent<Image>()->color = Color::Green();
    });
    Render();
    Extent e = TrianglesExtent(renderer.drawList());
    // One world unit wide, centred on the screen.
    EXPECT_NEAR((e.minX + e.maxX) / 2, kW / 2.0f, 0.5f);
    EXPECT_NEAR((e.minY + e.maxY) / 2, kH / 2.0f, 0.5f);
    // Pixels per world unit at distance 10: half the view is tan(30°) * 10 = 5.77 units high and
    // takes 97.5 pixels, so one unit is about 16.9 pixels.
    const float ppu = 0.5f * kH / (std::tan(30 * kDeg2Rad) * 10);
    EXPECT_NEAR(e.maxX - e.minX, ppu, 0.5f);
}

TEST(IconSetTest, NamesAndSingleCharactersGiveCodePoints) {
    EXPECT_EQ(IconCodepoint("egg"), 0x1F95Au);
    EXPECT_EQ(IconCodepoint("coin"), 0x1FA99u);
    EXPECT_EQ(IconCodepoint("\xF0\x9F\x90\x89"), 0x1F409u);        // a dragon given as itself
    EXPECT_EQ(IconCodepoint("\xE2\x9D\xA4\xEF\xB8\x8F"), 0x2764u);  // with the emoji selector
    // Zero means that there is no such icon. Unknown words, an ordinary letter, an empty name and
    // a broken character all end there instead of failing.
    EXPECT_EQ(IconCodepoint("nonsense"), 0u);
    EXPECT_EQ(IconCodepoint("a"), 0u);
    EXPECT_EQ(IconCodepoint(""), 0u);
    EXPECT_EQ(IconCodepoint("\xF0\x9F"), 0u);  // cut short
    // Guards the table of names: an entry without a code point would look like an unknown name.
    for (auto name : IconNames()) EXPECT_NE(IconCodepoint(name), 0u) << name;
}

}  // namespace
}  // namespace hf::test
