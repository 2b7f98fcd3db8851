// The GPU draws the world the rasteriser draws: same triangles, same frame, within rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/gles/EglContext.h"
#include "platform/render/gles/GlesWorld.h"
#include "support/EngineFixture.h"
#include "support/Overlays.h"
#include "support/Shapes.h"

namespace hf::test {
namespace {

constexpr int kW = 225, kH = 488;

struct Difference {
    double share = 0;  ///< of pixels off by more than the tolerance in any channel
    int largest = 0;
};

Difference Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int tolerance) {
    Difference d;
    size_t off = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int(a[i] >> shift & 0xff) - int(b[i] >> shift & 0xff)));
        d.largest = std::max(d.largest, worst);
        off += worst > tolerance;
    }
    d.share = a.empty() ? 0 : double(off) / double(a.size());
    return d;
}

class GlesWorldTest : public EngineFixture {
protected:
    void SetUp() override {
        std::string error;
        if (!context.Create(error) || !gpu.Init(error)) GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        engine->input().SetScreenSize({kW, kH});
    }

    /// A lane seen from above and behind, as in battle: ground, bases, figures with shadows,
    /// a translucent shield, in perspective or not.
    void BuildBattle(bool orthographic) {
        LoadTestScene([&](Scene&) {
            auto* go = GameObject::Create("Main Camera");
            go->SetTag("MainCamera");
            go->transform().SetPosition({0, 9, -9});
            go->transform().SetLocalEulerAngles({42, 0, 0});
            auto* cam = go->AddComponent<Camera>();
            cam->backgroundColor = Color::Rgb(0x7ec8e3);
            cam->orthographic = orthographic;
            cam->orthographicSize = 7;
            AddShape(Shape::Plane, {0, 0, 0}, Color::Rgb(0x6ab04c), {8, 1, 30}, false);
            AddShape(Shape::Box, {0, 1, -6}, Color::Rgb(0x4a69bd), {3, 2, 2}, true);
            AddShape(Shape::Box, {0, 1, 10}, Color::Rgb(0xb71540), {3, 2, 2}, true);
            for (int i = 0; i < 6; ++i) {
                const float z = -3.0f + 2.3f * float(i);
                AddShape(i % 2 ? Shape::Capsule : Shape::Sphere, {float(i % 3) - 1.0f, 0.6f, z},
                         Color::Rgb(i % 2 ? 0xf6b93b : 0xe55039), {0.9f, 1.2f, 0.9f}, true);
                AddShape(Shape::Cone, {float(i % 3) - 1.0f, 1.5f, z}, Color::Rgb(0x60a3bc), {0.5f, 0.6f, 0.5f}, false);
            }
            AddShape(Shape::Cylinder, {2.5f, 1, 2}, Color::Rgb(0x8e44ad), {1, 2, 1}, true);
            AddShape(Shape::Sphere, {0, 1, -6}, Color{0.4f, 0.8f, 1.0f, 0.45f}, {3.4f, 3.4f, 3.4f}, false);
        });
    }

    /// The same lane with a wall beside it, an icon and a health bar just behind the wall and an
    /// icon before it, another icon on the near base inside the translucent shield (which hides
    /// nothing), and health bars over the figures.
    void BuildBattleWithOverlays(bool orthographic) {
        BuildBattle(orthographic);
        const Quat facing = Camera::main()->transform().rotation();
        AddShape(Shape::Box, {-2.5f, 1.25f, 6}, Color::Rgb(0x95a5a6), {1.6f, 2.5f, 0.6f}, false);
        AddIconShape({-2.5f, 0.5f, 7.2f}, "egg");
        AddWorldCanvas({-2.5f, 0.8f, 7.3f}, Color::Red())->transform().SetRotation(facing);
        AddIconShape({-2.5f, 0.5f, 4.8f}, "coin");
        AddIconShape({0.8f, 2.3f, -6.2f}, "castle", 0.6f);
        for (int i = 0; i < 6; ++i)
            AddWorldCanvas({float(i % 3) - 1.0f, 2.3f, -3.0f + 2.3f * float(i)}, Color::Green())
                ->transform()
                .SetRotation(facing);
    }

    std::vector<uint32_t> Draw(bool onGpu, int supersample) {
        SceneRenderer renderer;
        renderer.supersample = supersample;
        if (onGpu) renderer.worldDrawer = [&](const WorldFrame& f, std::vector<uint32_t>& image) { return gpu.Draw(f, image); };
        renderer.Render(*engine, kW, kH);
        triangles = renderer.worldStats().triangles;
        overlays = DrawLines(renderer.drawList());
        return renderer.worldImage();
    }

    EglContext context;
    GlesWorld gpu;
    int triangles = 0;
    std::vector<std::string> overlays;  ///< the last Draw's icons and world canvases
};

struct Case {
    bool orthographic;
    int supersample;
};

class GlesWorldMatch : public GlesWorldTest, public ::testing::WithParamInterface<Case> {};

// Edges may land on the other side of a pixel centre and shading rounds differently, so a few
// pixels differ; a missing shape, a wrong colour or a broken depth test moves far more.
TEST_P(GlesWorldMatch, DrawsTheFrameTheRasteriserDraws) {
    BuildBattle(GetParam().orthographic);
    const std::vector<uint32_t> cpu = Draw(false, GetParam().supersample);
    const int cpuTriangles = triangles;
    const std::vector<uint32_t> gpuImage = Draw(true, GetParam().supersample);
    ASSERT_GT(cpuTriangles, 500);
    EXPECT_EQ(triangles, cpuTriangles);
    ASSERT_EQ(gpuImage.size(), cpu.size());
    const Difference d = Compare(cpu, gpuImage, 3);
    EXPECT_LT(d.share, 0.002) << "largest channel difference " << d.largest;
}

// The GPU leaves the CPU's depth buffer empty; the icons and health bars that solid shapes hide
// must be the ones the rasteriser's frame hides all the same.
TEST_P(GlesWorldMatch, HidesTheOverlaysTheRasteriserHides) {
    BuildBattleWithOverlays(GetParam().orthographic);
    Draw(false, GetParam().supersample);
    const std::vector<std::string> cpu = overlays;
    const auto count = [&](const std::string& part) {
        return std::count_if(cpu.begin(), cpu.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
    };
    char egg[32];
    std::snprintf(egg, sizeof egg, "icon %x ", IconCodepoint("egg"));
    EXPECT_EQ(count("icon "), 2) << "the castle and the coin, not the egg behind the wall";
    EXPECT_EQ(count(egg), 0);
    EXPECT_EQ(count("rgba 0,255,0,"), 6 * 6) << "six green bars of two triangles";
    EXPECT_EQ(count("rgba 255,0,0,"), 0) << "the red bar behind the wall";
    const std::vector<uint32_t> gpuImage = Draw(true, GetParam().supersample);
    ASSERT_FALSE(gpuImage.empty());
    EXPECT_EQ(overlays, cpu);
}

INSTANTIATE_TEST_SUITE_P(Views, GlesWorldMatch,
                         ::testing::Values(Case{false, 1}, Case{false, 2}, Case{true, 1}),
                         [](const auto& info) {
                             return std::string(info.param.orthographic ? "Orthographic" : "Perspective") + "x" +
                                    std::to_string(info.param.supersample);
                         });

// The comparison itself must notice a lost depth test: the same frame with the world drawn in
// reverse order (far shapes over near ones) differs well beyond the tolerance.
TEST_F(GlesWorldTest, ADifferentFrameIsCaught) {
    BuildBattle(false);
    const std::vector<uint32_t> cpu = Draw(false, 1);
    SceneRenderer renderer;
    renderer.worldDrawer = [&](const WorldFrame& f, std::vector<uint32_t>& image) {
        std::vector<WorldTriangle> flat = *f.triangles;
        for (WorldTriangle& t : flat) t.a.depth = t.b.depth = t.c.depth = 1;
        WorldFrame broken = f;
        broken.triangles = &flat;
        return gpu.Draw(broken, image);
    };
    renderer.Render(*engine, kW, kH);
    EXPECT_GT(Compare(cpu, renderer.worldImage(), 3).share, 0.01);
}

}  // namespace
}  // namespace hf::test
