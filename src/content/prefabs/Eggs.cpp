/*
 * Builds the egg templates of both sides, the price list that sells the player's eggs and the
 * merge confetti. EggPrefab and EnemyEggPrefab clamp the level and return an entry of a table
 * filled once per side; the entry's builder captures its level and calls BuildEgg when an instance
 * is made. BuildEgg adds the stages and shards to every egg, then the timer, collider, dragging
 * and merging to the player's. Templates refer to one another by address, which works because the
 * tables are statics that are never resized.
 */
#include "content/prefabs/Eggs.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "content/EngineSetup.h"
#include "content/data/LoadEggs.h"
#include "content/prefabs/Prefabs.h"
#include "game/board/Egg.h"
#include "game/board/EggTime.h"
#include "game/board/Mergeable.h"
#include "game/board/SlotSpawnSetting.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/input/Draggable.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

constexpr const char* kSpawnSettingName = "EggSpawnSetting";
/// World units per canvas unit of the hatch timer.
constexpr float kTimerScale = 0.004f;

// Darkens for k below 1 and leaves alpha alone. Nothing is clamped, so a k above 1 could push a
// channel past 1.
hf::Color Shade(hf::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

hf::ShapeRenderer* AddShape(hf::GameObject* go, hf::Shape shape, hf::Vec3 size, hf::Vec3 offset, hf::Color color) {
    auto* r = go->AddComponent<hf::ShapeRenderer>();
    r->shape = shape;
    r->size = size;
    r->offset = offset;
    r->color = color;
    return r;
}

// Stages become children of the root in call order, and that order is part of the template's
// layout. BuildStages therefore has to run before BuildShards and BuildTimer.
hf::GameObject* Stage(hf::GameObject& root, const char* name, bool shown) {
    hf::GameObject* go = hf::GameObject::Create(name, &root);
    go->SetActive(shown);
    return go;
}

/// The four cracking stages: whole, cracked, opening (the cap lifts off), the empty shell.
void BuildStages(hf::GameObject& root, float d, hf::Color shell, hf::Color accent) {
    // The egg is a quarter taller than wide, and shapes are raised by half their height so they
    // rest on y = 0: a size of 0.8 gives a height of 1 centred at 0.5.
    const float h = d * 1.25f;
    hf::GameObject* whole = Stage(root, "Whole", true);
    AddShape(whole, hf::Shape::Sphere, {d, h, d}, {0, h * 0.5f, 0}, shell);
    AddShape(hf::GameObject::Create("Band", whole), hf::Shape::Cylinder, {d * 1.02f, d * 0.14f, d * 1.02f},
             {0, h * 0.42f, 0}, accent);

    hf::GameObject* cracked = Stage(root, "Cracked", false);
    AddShape(cracked, hf::Shape::Sphere, {d, h, d}, {0, h * 0.5f, 0}, Lerp(shell, hf::Color::White(), 0.2f));
    // Three short bars at x = -0.22d, 0 and 0.22d, tilted -35, 35 and -35 degrees so they read as
    // one zigzag. They lie at z = -0.47d, close to the surface of a shell with radius 0.5d, so the
    // crack is on the egg's -z side.
    for (int i = 0; i < 3; ++i) {
        hf::GameObject* crack = hf::GameObject::Create("Crack", cracked);
        crack->transform().SetLocalPosition({(float(i) - 1) * d * 0.22f, h * 0.62f, -d * 0.47f});
        crack->transform().SetLocalEulerAngles({0, 0, i % 2 ? 35.0f : -35.0f});
        AddShape(crack, hf::Shape::Box, {d * 0.26f, d * 0.04f, d * 0.04f}, {}, Shade(accent, 0.6f));
    }

    hf::GameObject* opening = Stage(root, "Opening", false);
    AddShape(opening, hf::Shape::Cylinder, {d, h * 0.55f, d}, {0, h * 0.275f, 0}, shell);
    hf::GameObject* cap = hf::GameObject::Create("Cap", opening);
    // The lower shell ends at 0.55h. The cap is 0.45d high, which is 0.36h, so before tilting its
    // underside is at 0.77h and a gap shows between the two.
    cap->transform().SetLocalPosition({0, h * 0.95f, 0});
    cap->transform().SetLocalEulerAngles({0, 0, 25});
    AddShape(cap, hf::Shape::Sphere, {d * 0.8f, d * 0.45f, d * 0.8f}, {}, shell);

    hf::GameObject* empty = Stage(root, "Shell", false);
    AddShape(empty, hf::Shape::Cylinder, {d * 1.05f, h * 0.3f, d * 1.05f}, {0, h * 0.15f, 0}, Shade(shell, 0.85f));
}

void BuildShards(hf::GameObject& root, float d, hf::Color shell) {
    hf::GameObject* go = hf::GameObject::Create("Shards", &root);
    go->transform().SetLocalPosition({0, d * 0.7f, 0});
    auto* ps = go->AddComponent<hf::ParticleSystem>();
    // Nothing plays when the egg appears; the burst waits for a call to play. Each run throws 8
    // shards at once, and the limit of 80 leaves room for ten runs whose shards are still alive.
    ps->playOnAwake = false;
    ps->duration = 0.3f;
    ps->bursts = {{0, 8}};
    ps->maxParticles = 80;
    ps->startLifetime = {0.35f, 0.6f};
    ps->startSpeed = {1.5f, 3.0f};
    ps->startSize = {d * 0.12f, d * 0.2f};
    ps->endSizeScale = 0.3f;
    ps->startColor = shell;
    ps->endColor = Lerp(shell, hf::Color::White(), 0.5f);
    ps->gravityModifier = 0.6f;
    ps->shapeRadius = d * 0.3f;
}

/// The hatch timer: a ring that fills over the egg while it cracks on the player's base, lying
/// flat and facing up the lane.
EggTime* BuildTimer(hf::GameObject& root, float d) {
    hf::GameObject* canvasObject = hf::GameObject::Create("HatchTimer", &root);
    canvasObject->transform().SetLocalPosition({0, d * 1.25f + 0.25f, 0});
    canvasObject->transform().SetLocalRotation(hf::Quat::AngleAxis(90, hf::Vec3::Right()));
    // Canvas units become world units here: the 160-unit ring is 0.64 across for every egg size.
    // Only its height above the egg follows d.
    canvasObject->transform().SetLocalScale({kTimerScale, kTimerScale, kTimerScale});
    auto* rect = canvasObject->AddComponent<hf::RectTransform>();
    rect->sizeDelta = {160, 160};
    canvasObject->AddComponent<hf::Canvas>()->renderMode = hf::RenderMode::WorldSpace;
    auto* timer = canvasObject->AddComponent<EggTime>();

    hf::GameObject* bg = hf::GameObject::Create("TimerBG", canvasObject);
    auto* bgRect = bg->AddComponent<hf::RectTransform>();
    bgRect->anchorMin = {0, 0};
    bgRect->anchorMax = {1, 1};
    bgRect->sizeDelta = {};
    auto* back = bg->AddComponent<hf::Image>();
    back->sprite = "circle";
    back->color = {0, 0, 0, 0.55f};
    back->raycastTarget = false;
    // Hides the fill as well, since that is a child of the background. The timer component sits on
    // the canvas object, which stays active.
    bg->SetActive(false);

    hf::GameObject* fillObject = hf::GameObject::Create("Fill", bg);
    auto* fillRect = fillObject->AddComponent<hf::RectTransform>();
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {1, 1};
    // Stretched anchors make this an inset: 24 units in all, 12 on each side, so a dark rim stays
    // visible around the fill.
    fillRect->sizeDelta = {-24, -24};
    auto* fill = fillObject->AddComponent<hf::Image>();
    fill->sprite = "circle";
    fill->color = hf::Color::Rgb(0x7CF07C);
    fill->type = hf::ImageType::Filled;
    fill->fillMethod = hf::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->raycastTarget = false;
    fill->SetFillAmount(0);

    timer->eggTimeBG = bg;
    timer->eggTimer = fill;
    return timer;
}

// The enemy's egg stops at the early return with stages, shards and a creature template. What
// follows is for the player's egg, so anything both sides need belongs above that return.
void BuildEgg(hf::GameObject& root, int level, bool player) {
    const EggSpec& spec = FindEggSpec(level);
    const float d = spec.size;
    hf::Color shell = player ? spec.color : spec.enemyColor;
    hf::Color accent = player ? spec.accent : Shade(spec.enemyColor, 0.55f);
    BuildStages(root, d, shell, accent);
    BuildShards(root, d, shell);

    auto* egg = root.AddComponent<Egg>();
    egg->creatureTemplate = player ? &PlayerCreaturePrefab(level) : &EnemyCreaturePrefab(level);
    if (!player) return;

    egg->eggtime = BuildTimer(root, d);
    root.SetLayer(layer::kPlaceable);
    auto* collider = root.AddComponent<hf::SphereCollider>();
    // Centred at half the egg's height of 1.25d. The radius of 0.6d lies between half the width
    // (0.5d) and half the height (0.625d), so the touch area is slightly wider than the egg.
    collider->center = {0, d * 0.625f, 0};
    collider->radius = d * 0.6f;
    root.AddComponent<hf::Draggable>();
    auto* m = root.AddComponent<Mergeable>();
    m->level = level;
    // The test is needed because EggPrefab clamps: for the top level, EggPrefab(level + 1) would
    // return the top egg again and it would merge into itself. Null marks the end of the chain.
    m->next = level + 1 < kEggLevels ? &EggPrefab(level + 1) : nullptr;
}

// The bool parameter gives each side its own static table.
template <bool Player>
const std::array<hf::Prefab, kEggLevels>& Chain() {
    static const std::array<hf::Prefab, kEggLevels> chain = [] {
        std::array<hf::Prefab, kEggLevels> c;
        for (int level = 0; level < kEggLevels; ++level) {
            c[size_t(level)].name = std::string(Player ? "Egg" : "EnemyEgg") + std::to_string(level);
            // The builder must stay deferred. BuildEgg calls EggPrefab for the next level, and
            // doing that while this table is still being initialised would re-enter the static's
            // own initialisation.
            c[size_t(level)].build = [level](hf::GameObject& root) { BuildEgg(root, level, Player); };
        }
        return c;
    }();
    return chain;
}

}  // namespace

const hf::Prefab& EggPrefab(int level) { return Chain<true>()[size_t(std::clamp(level, 0, kEggLevels - 1))]; }

const hf::Prefab& EnemyEggPrefab(int level) {
    return Chain<false>()[size_t(std::clamp(level, 0, kEggLevels - 1))];
}

// Finds the list by name or makes it on first use. Prices are copied at that moment, so the egg
// data has to be loaded before the first call, and later changes to it do not reach a list that
// already exists. The database takes ownership; callers get a reference.
SlotSpawnSetting& EggSpawnSetting() {
    hf::AssetDatabase& db = hf::Engine::Current().assets();
    if (auto* found = db.Find<SlotSpawnSetting>(kSpawnSettingName)) return *found;
    auto setting = std::make_unique<SlotSpawnSetting>();
    setting->name = kSpawnSettingName;
    for (int level = 0; level < kEggLevels; ++level)
        setting->spawnableObjects.push_back({&EggPrefab(level), FindEggSpec(level).price});
    return *db.Add(std::move(setting));
}

const hf::Prefab& MergeConfettiPrefab() {
    static const hf::Prefab prefab{"MergeConfetti", [](hf::GameObject& root) {
                                       auto* ps = root.AddComponent<hf::ParticleSystem>();
                                       ps->duration = 0.2f;
                                       ps->bursts = {{0, 24}};
                                       ps->startLifetime = {0.4f, 0.8f};
                                       ps->startSpeed = {2.0f, 4.0f};
                                       ps->startSize = {0.06f, 0.12f};
                                       ps->endSizeScale = 0.2f;
                                       ps->startColor = hf::Color::Rgb(0xFFF07A);
                                       ps->endColor = hf::Color::Rgb(0xFF7AD9);
                                       ps->gravityModifier = 0.5f;
                                       ps->coneAngle = 60;
                                       // The callback holds a checked reference, not a raw
                                       // pointer, so if the object is already gone when the
                                       // particles stop, nothing is destroyed twice.
                                       hf::Ref<hf::GameObject> self(&root);
                                       ps->stopped.Connect([self] {
                                           if (hf::GameObject* go = self.get()) hf::Destroy(go);
                                       });
                                   }};
    return prefab;
}

}  // namespace content
