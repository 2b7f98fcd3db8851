// One battle-like frame: 200 creatures of three shapes each, a lane and two bases, particles,
// health bars on world-space canvases and a screen canvas with texts and buttons, at the window's
// default 450 x 975 pixels; on the CPU renderer, and with the world drawn through OpenGL ES 3 where
// a context can be had.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/sdl/Offscreen.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#if defined(HF_HAVE_GLES)
#include "platform/render/gles/EglContext.h"
#include "platform/render/gles/GlesWorld.h"
#endif

namespace {

using namespace hf;

// Used both for the screen size given to the input and for the render targets; the two have to
// agree.
constexpr int kWidth = 450, kHeight = 975;

// The position is relative to the parent. The shape is returned so that a caller can change more
// of it, as the ground does with castShadow.
ShapeRenderer* AddShape(GameObject* parent, Shape shape, Color color, Vec3 size, Vec3 position,
                        const std::string& icon = {}) {
    auto* go = GameObject::Create("shape", parent);
    go->transform().SetLocalPosition(position);
    auto* s = go->AddComponent<ShapeRenderer>();
    s->shape = shape;
    s->color = color;
    s->size = size;
    s->icon = icon;
    return s;
}

// With equal anchors the size is the rectangle's own; with anchors that span the parent it is
// added to the parent's size, so a negative value makes an inset.
RectTransform* AddRect(GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

// Passes one anchor as both minimum and maximum, so the box is the text's real size and does not
// stretch with the parent.
Text* AddText(GameObject* parent, const std::string& text, float size, Vec2 anchor, Vec2 position, Vec2 box) {
    auto* go = GameObject::Create("text", parent);
    AddRect(go, anchor, anchor, position, box);
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

// The creatures are bare shapes without behaviour, so they stand still and the geometry does not
// depend on a fight's outcome. The camera comes first because the health bars copy its rotation.
void BuildBattle(Scene&) {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 15, -12});
    cam->transform().LookAt({0, 0, 7});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->backgroundColor = Color::Rgb(0x8fd3f4);

    auto* world = GameObject::Create("World");
    AddShape(world, Shape::Plane, Color::Rgb(0x7cc35b), {16, 1, 44}, {0, 0, 8})->castShadow = false;
    // Heights are centred on the position: this 0.1 high lane at y 0.05 rests on the ground plane
    // at 0, as the 2.5 high cylinders do at 1.25.
    AddShape(world, Shape::Box, Color::Rgb(0xe8c98a), {4, 0.1f, 40}, {0, 0.05f, 8})->castShadow = false;
    AddShape(world, Shape::Cylinder, Color::Rgb(0x4a90e2), {3, 2.5f, 3}, {0, 1.25f, -10}, "castle");
    AddShape(world, Shape::Cylinder, Color::Rgb(0xe25a4a), {3, 2.5f, 3}, {0, 1.25f, 26}, "skull");
    for (int i = 0; i < 6; ++i) AddShape(world, Shape::Cone, Color::Rgb(0x2f7d4a), {1.4f, 2.4f, 1.4f}, {-6.5f, 1.2f, float(i * 6 - 4)});

    const Color teams[2] = {Color::Rgb(0x3d7be0), Color::Rgb(0xe0533d)};
    for (int i = 0; i < 200; ++i) {
        // Even indices are one team, odd the other, and i / 2 numbers the creatures within a team,
        // giving 20 rows of five. For example, i = 37 is team 1, number 18: row 3, column 3.
        const int team = i % 2, row = (i / 2) / 5, column = (i / 2) % 5;
        auto* creature = GameObject::Create("creature");
        // Columns run from x -1.6 to 1.6, inside the 4 wide lane. Rows are 0.35 apart: team 0
        // fills z 2 to 8.65 and team 1 runs from 14 down to 7.35, so the last four rows of each
        // overlap in the middle and hide one another in part.
        creature->transform().SetPosition(
            {-1.6f + 0.8f * float(column), 0, team == 0 ? 2.0f + 0.7f * float(row) * 0.5f : 14.0f - 0.7f * float(row) * 0.5f});
        AddShape(creature, Shape::Capsule, teams[team], {0.5f, 0.9f, 0.5f}, {0, 0.45f, 0});
        AddShape(creature, Shape::Sphere, Color::Rgb(0xf2d0a4), {0.36f, 0.36f, 0.36f}, {0, 1.05f, 0});
        AddShape(creature, Shape::Box, Color::Rgb(0x9aa3ad), {0.1f, 0.1f, 0.6f}, {0.3f, 0.55f, 0.25f});
        if (i % 5 == 0) {
            // A health bar over one creature in five.
            auto* bar = GameObject::Create("HealthBar", creature);
            bar->transform().SetLocalPosition({0, 1.5f, 0});
            // Turns canvas units into world units: the 70 by 12 bar becomes 0.7 by 0.12, a little
            // wider than the creature's body.
            bar->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
            // Turns the bar to the camera. Copying the rotation once is enough because nothing in
            // this scene moves the camera; a moving one would need this repeated.
            bar->transform().SetRotation(cam->transform().rotation());
            auto* canvas = bar->AddComponent<Canvas>();
            canvas->renderMode = RenderMode::WorldSpace;
            AddRect(bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {70, 12});
            auto* back = GameObject::Create("back", bar);
            AddRect(back, {0, 0}, {1, 1}, {}, {});
            back->AddComponent<Image>()->color = Color::Rgb(0x1d2433);
            auto* fill = GameObject::Create("fill", bar);
            // Spans the bar less 4 units each way, which leaves 66 by 8 of the 70 by 12.
            AddRect(fill, {0, 0}, {1, 1}, {}, {-4, -4});
            auto* image = fill->AddComponent<Image>();
            image->color = Color::Rgb(0x5be06a);
            image->type = ImageType::Filled;
            // Only multiples of 5 get here, so i % 10 is 0 or 5 and two fill levels occur: 0.3 on
            // team 0 and 0.65 on team 1.
            image->SetFillAmount(0.3f + 0.07f * float(i % 10));
        }
    }

    auto* sparks = GameObject::Create("Sparks");
    sparks->transform().SetPosition({0, 1, 8});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->looping = true;
    ps->rateOverTime = 120;
    ps->startLifetime = {0.8f, 1.2f};
    ps->startSize = {0.15f, 0.3f};
    ps->startColor = Color::Rgb(0xffd54a);
    // Alpha 0 at the end lets a particle fade out instead of vanishing at once.
    ps->endColor = {1, 0.4f, 0.2f, 0};

    auto* ui = GameObject::Create("Canvas");
    ui->AddComponent<Canvas>();
    ui->AddComponent<CanvasScaler>();
    auto* top = GameObject::Create("TopBar", ui);
    // Anchored along the top edge: 60 units narrower than the canvas and 130 high, whatever the
    // canvas width.
    AddRect(top, {0, 1}, {1, 1}, {0, -90}, {-60, 130});
    auto* topImage = top->AddComponent<Image>();
    topImage->sprite = "panel";
    topImage->color = {0.07f, 0.09f, 0.16f, 0.78f};
    AddText(top, "<color=#ffd54a>1,250</color> coins", 52, {0.25f, 0.5f}, {}, {460, 90});
    AddText(top, "Level <size=64>7</size>", 48, {0.75f, 0.5f}, {}, {400, 90});
    for (int b = 0; b < 4; ++b) {
        auto* button = GameObject::Create("Button", ui);
        // Point anchors at 0.125, 0.375, 0.625 and 0.875 of the width, the middles of four equal
        // quarters.
        AddRect(button, {0.125f + 0.25f * float(b), 0}, {0.125f + 0.25f * float(b), 0}, {0, 150}, {230, 150});
        auto* image = button->AddComponent<Image>();
        image->sprite = "button";
        image->color = Color::Rgb(b == 0 ? 0x49c26b : 0x3d7be0);
        button->AddComponent<Button>();
        AddText(button, b == 0 ? "Buy egg\n<size=36>120</size>" : "Upgrade", 40, {0.5f, 0.5f}, {}, {220, 140});
    }
}

struct Battle {
    Engine engine;
    Battle() {
        Log::SetStderr(false);
        // Set before the scene loads, so that the first layout already sees the final size.
        engine.input().SetScreenSize({float(kWidth), float(kHeight)});
        engine.SetBuildList({{"Scenes/BenchBattle.scene", BuildBattle}});
        engine.LoadSceneNow(0);
        // Runs 0.6 s of game time, enough for about 72 particles at 120 a second, none older than
        // the shortest lifetime of 0.8 s. The benchmarks then render without calling Tick
        // themselves.
        for (int i = 0; i < 30; ++i) engine.Tick(0.02f);
    }
};

void BM_RenderBattleFrame(benchmark::State& state) {
    Battle battle;
    app::Offscreen target(kWidth, kHeight);
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    // Set before the warm-up frame, so that it is rendered with the same setting as the measured
    // ones.
    target.scene().supersample = int(state.range(0));
    target.Render(battle.engine);  // warm the text and icon caches
    // Writes the picture only on request and before the timed loop, so it does not affect the
    // figures; a failed write does not stop the benchmark.
    if (const char* png = std::getenv("HF_BENCH_PNG")) {
        std::string error;
        target.WritePng(png, error);
    }
    for (auto _ : state) target.Render(battle.engine);
    state.counters["triangles"] = double(target.scene().worldStats().triangles);
    state.counters["shapes"] = double(target.scene().worldStats().shapes);
}
BENCHMARK(BM_RenderBattleFrame)->Arg(1)->Arg(2)->ArgName("supersample")->Unit(benchmark::kMillisecond);

#if defined(HF_HAVE_GLES)
// The window's GPU path: triangles captured, drawn by the GPU and read back, then the 2D pass.
void BM_RenderBattleFrameOnGpu(benchmark::State& state) {
    Battle battle;
    app::Offscreen target(kWidth, kHeight);
    // Declared before the GlesWorld so that it is destroyed after it: the drawer's cleanup still
    // finds its context.
    EglContext context;
    GlesWorld gpu;
    std::string error;
    // The order matters: Init runs only once a context has been created, and each failure leaves
    // its reason in the string used for the skip message.
    if (!target.ok() || !context.Create(error) || !gpu.Init(error)) {
        state.SkipWithError((target.ok() ? "no OpenGL ES 3: " + error : target.error()).c_str());
        return;
    }
    target.scene().supersample = int(state.range(0));
    // Holds a reference to gpu, which is destroyed before target, so nothing may render through
    // target once this function returns.
    target.scene().worldDrawer = [&gpu](const WorldFrame& f, std::vector<uint32_t>& image) { return gpu.Draw(f, image); };
    target.Render(battle.engine);
    for (auto _ : state) target.Render(battle.engine);
    state.counters["triangles"] = double(target.scene().worldStats().triangles);
}
BENCHMARK(BM_RenderBattleFrameOnGpu)->Arg(1)->Arg(2)->ArgName("supersample")->Unit(benchmark::kMillisecond);
#endif

// What the GPU path asks of the CPU: the world captured as triangles (and what they hide worked
// out), the image left to a drawer that here does nothing, then the 2D lists.
void BM_RenderBattleWorldCaptured(benchmark::State& state) {
    Battle battle;
    SceneRenderer scene;
    scene.supersample = int(state.range(0));
    scene.worldDrawer = [](const WorldFrame& f, std::vector<uint32_t>& image) {
        // The frame's size includes the supersampling factor and the image's does not: 900 by 1950
        // at factor 2 gives 450 by 975 pixels.
        image.resize(size_t(f.width / f.factor) * size_t(f.height / f.factor));
        return true;
    };
    for (auto _ : state) {
        scene.Render(battle.engine, kWidth, kHeight);
        benchmark::DoNotOptimize(scene.drawList().commands().data());
    }
    state.counters["triangles"] = double(scene.worldStats().triangles);
}
BENCHMARK(BM_RenderBattleWorldCaptured)->Arg(1)->Arg(2)->ArgName("supersample")->Unit(benchmark::kMillisecond);

// No worldDrawer is set, so the scene renderer produces the world image itself, at its default
// supersampling. There is no Offscreen target either, so drawing the 2D lists into one is not part
// of the time.
void BM_RenderBattleWorldAndLists(benchmark::State& state) {
    Battle battle;
    SceneRenderer scene;
    for (auto _ : state) {
        scene.Render(battle.engine, kWidth, kHeight);
        benchmark::DoNotOptimize(scene.worldImage().data());
    }
    state.counters["triangles"] = double(scene.worldStats().triangles);
}
BENCHMARK(BM_RenderBattleWorldAndLists)->Unit(benchmark::kMillisecond);

}  // namespace
