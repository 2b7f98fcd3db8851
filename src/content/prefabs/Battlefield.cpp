/*
 * Builds the world objects of a battle: the lane, a base at either end, and platforms that turn
 * into turrets when tapped. The lane comes first, since both bases take it and read their end of
 * it. BuildBase makes what the two bases share, and the public builders add what differs: a
 * BaseLook, the walking direction and the component's own fields. Controllers and prefabs are
 * function-local statics, created on first use and shared from then on, so pointers to the prefabs
 * stay valid while the program runs.
 */
#include "content/prefabs/Battlefield.h"

#include <memory>

#include "content/EngineSetup.h"
#include "content/prefabs/BattleLayers.h"
#include "game/battle/Base.h"
#include "game/battle/Bullet.h"
#include "game/battle/EnemyBase.h"
#include "game/battle/HealthBar.h"
#include "game/battle/Turret.h"
#include "game/battle/TurretPlatform.h"
#include "game/board/TapTarget.h"
#include "game/ui/LookAtCamera.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/spline/Spline.h"
#include "platform/ui/Canvas.h"
#include "game/economy/UpgradeEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::battlefield {
namespace {

using hf::AnimatorConditionMode;
using hf::AnimatorParameterType;

// The controller is built once and is const, so the two bases can share it; each has its own
// Animator on top.
std::shared_ptr<const hf::AnimatorController> BaseController() {
    static const auto controller = [] {
        hf::AnimatorControllerDef def;
        def.name = "Base";
        def.parameters = {{"IsBreaking", AnimatorParameterType::Bool},
                          {"Speed", AnimatorParameterType::Float, 1},
                          {"Die", AnimatorParameterType::Trigger},
                          {"Revive", AnimatorParameterType::Trigger}};
        // Idle and Breaking take their rate from the "Speed" parameter, which defaults to 1. Dead
        // names no parameter, so changing "Speed" does not affect it.
        def.states = {{"Idle", {"Idle", 1.0f, true, {}}, 1, "Speed"},
                      {"Breaking", {"Breaking", 0.5f, true, {}}, 1, "Speed"},
                      {"Dead", {"Dead", 1.0f, false, {}}, 1, ""}};
        // The sole way out of Dead is the "Revive" trigger, and it leads to Idle. If "IsBreaking"
        // is still set at that moment, the first transition then carries the base on to Breaking.
        def.transitions = {{"Idle", "Breaking", {{"IsBreaking", AnimatorConditionMode::If}}},
                           {"Breaking", "Idle", {{"IsBreaking", AnimatorConditionMode::IfNot}}},
                           {"Dead", "Idle", {{"Revive", AnimatorConditionMode::If}}}};
        // Declared for any state, so "Die" works from Idle and from Breaking without a transition
        // for each.
        def.anyStateTransitions = {{"", "Dead", {{"Die", AnimatorConditionMode::If}}, -1, false}};
        return std::make_shared<const hf::AnimatorController>(std::move(def));
    }();
    return controller;
}

std::shared_ptr<const hf::AnimatorController> TurretController() {
    static const auto controller = [] {
        hf::AnimatorControllerDef def;
        def.name = "Turret";
        def.parameters = {{"Fire", AnimatorParameterType::Trigger}, {"Speed", AnimatorParameterType::Float, 1}};
        def.states = {{"Idle", {"Idle", 1.0f, true, {}}, 1, "Speed"}, {"Fire", {"Fire", 0.25f, false, {}}, 1, "Speed"}};
        // Fire has no condition for leaving; the exit time of 1.0 sends it back to Idle once the
        // clip has played through.
        def.transitions = {{"Fire", "Idle", {}, 1.0f}};
        def.anyStateTransitions = {{"", "Fire", {{"Fire", AnimatorConditionMode::If}}, -1, true}};
        return std::make_shared<const hf::AnimatorController>(std::move(def));
    }();
    return controller;
}

// `offset` shifts the drawn shape against the object's origin. The base's body is 1.6 high with an
// offset of 0.8, so its origin is at its feet and it stands on the ground. The renderer is
// returned so that callers can set an icon or turn the shadow off.
hf::ShapeRenderer* AddShape(hf::GameObject* go, hf::Shape shape, hf::Vec3 size, hf::Color color, hf::Vec3 offset = {}) {
    auto* s = go->AddComponent<hf::ShapeRenderer>();
    s->shape = shape;
    s->size = size;
    s->color = color;
    s->offset = offset;
    return s;
}

// The holder turns to the camera and carries the HealthBar; background and fill are its children,
// so they turn together.
HealthBar* BuildBar(hf::GameObject* parent, hf::Vec3 at, float width, hf::Color fillColor) {
    hf::GameObject* holder = hf::GameObject::Create("HealthBar", parent);
    holder->transform().SetLocalPosition(at);
    holder->AddComponent<LookAtCamera>();
    auto* bar = holder->AddComponent<HealthBar>();
    hf::GameObject* back = hf::GameObject::Create("Background", holder);
    bar->background = AddShape(back, hf::Shape::Box, {width, 0.18f, 0.04f}, hf::Color::Rgb(0x2B2B2B));
    bar->background->castShadow = false;
    hf::GameObject* fill = hf::GameObject::Create("Bar", holder);
    // Thicker than the background, so the fill shows from either side.
    fill->transform().SetLocalPosition({-width * 0.5f, 0, 0});
    // The fill is a box of length 1 shifted by 0.5, so its origin is its left end and its x scale
    // is its length. With a width of 2.4 it starts at -1.2 and reaches 1.2. Scaling x by less
    // shortens it from the right while the left end stays put; dropping the offset would make it
    // shrink towards the middle.
    fill->transform().SetLocalScale({width, 1, 1});
    AddShape(fill, hf::Shape::Box, {1, 0.14f, 0.08f}, fillColor, {0.5f, 0, 0})->castShadow = false;
    bar->bar = fill;
    return bar;
}

// What tells one base from the other in looks and place. The strings are plain pointers, so they
// must outlive the look; the two looks in use are static and hold literals.
struct BaseLook {
    const char* name;
    const char* layer;
    float z;
    float facing;  // degrees about y: the base looks down the lane
    hf::Color body, nest, barFill;
    const char* icon;
};

/// Everything both bases share; the component is added by the caller (Base or EnemyBase).
template <class B>
B* BuildBase(const BaseLook& look, hf::Spline& lane, bool reverse) {
    // The layer names must be defined before NameToLayer looks one up below. Both calls run for
    // either base, so the builders don't depend on which is called first.
    DefineLayers();
    DefineBattleLayers();
    hf::GameObject* root = hf::GameObject::Create(look.name);
    // Both bases share this tag; the layer is what tells the player's from the enemy's.
    root->SetTag("Base");
    root->SetLayer(hf::Layers::NameToLayer(look.layer));
    root->transform().SetPosition({0, 0, look.z});
    // The enemy's base is turned by 180 degrees, so local +z points down the lane for both.
    // Offsets along z in this function can therefore be the same for the two.
    root->transform().SetEulerAngles({0, look.facing, 0});
    auto* box = root->AddComponent<hf::BoxCollider>();
    // The box is 2.4 high around y 1.2, so it rests on the ground. With a depth of 1.2 the
    // player's base, centred at z 0, has its front at 0.6, and the enemy's, centred at 13.6, has
    // its front at 13.0. The lane runs from 0.8 to 12.8 between them.
    box->size = {3.0f, 2.4f, kBaseDepth};
    box->center = {0, 1.2f, 0};

    hf::GameObject* body = hf::GameObject::Create("Body", root);
    body->transform().SetLocalPosition({0, 0, -0.1f});
    hf::ShapeRenderer* character = AddShape(body, hf::Shape::Box, {2.2f, 1.6f, 0.8f}, look.body, {0, 0.8f, 0});
    character->icon = look.icon;
    auto* animator = body->AddComponent<hf::Animator>();
    animator->SetController(BaseController());

    hf::GameObject* nestObject = hf::GameObject::Create("Nest", root);
    // 1.6 is the top of the body: its box is 1.6 high and starts at 0. The egg position further
    // down is 0.35 higher, above the nest.
    nestObject->transform().SetLocalPosition({0, 1.6f, 0.1f});
    hf::ShapeRenderer* nest = AddShape(nestObject, hf::Shape::Cylinder, {1.0f, 0.25f, 1.0f}, look.nest);
    hf::GameObject* eggPosition = hf::GameObject::Create("EggPosition", root);
    eggPosition->transform().SetLocalPosition({0, 1.95f, 0.1f});

    hf::GameObject* check = hf::GameObject::Create("CheckPosition");
    // Placed in world space while it still has no parent, because the point comes from the lane
    // and not from the base's turned space. The player's base gets (0, 0.5, 0.8) and the enemy's
    // (0, 0.5, 12.8), its end of the lane.
    check->transform().SetPosition(lane.Evaluate(reverse ? 1.0 : 0.0) + hf::Vec3{0, 0.5f, 0});
    check->transform().SetParent(&root->transform());

    auto* particles = hf::GameObject::Create("DamageParticles", root)->AddComponent<hf::ParticleSystem>();
    particles->transform().SetLocalPosition({0, 1.2f, 0.6f});
    // Building the base must not set off the effect; the system waits until it is played, and then
    // throws 12 particles at once.
    particles->playOnAwake = false;
    particles->duration = 0.3f;
    particles->bursts = {{0, 12}};
    particles->startLifetime = {0.3f, 0.6f};
    particles->startSpeed = {2, 4};
    particles->startSize = {0.12f, 0.2f};
    particles->startColor = hf::Color::Rgb(0xFFB347);
    // The alpha of 0 fades the particles out over their lifetime.
    particles->endColor = {1, 0.3f, 0.1f, 0};
    particles->gravityModifier = 0.5f;

    // Added after the children exist, and filled in right below. B has to offer the fields
    // assigned here under these names, which is what lets one template serve Base and EnemyBase.
    B* base = root->AddComponent<B>();
    base->splineComputer = &lane;
    // The same flag that chose the lane's end for CheckPosition, so the check point and the
    // walking direction always belong together.
    base->reverseSpline = reverse;
    base->eggPosition = eggPosition;
    base->checkPosition = check;
    base->nest = nest;
    base->animators = {animator};
    base->healthBar = BuildBar(root, {0, 3.0f, 0}, 2.4f, look.barFill);
    base->damageParticles = particles;
    base->character = character;
    base->deadMat = hf::Color::Rgb(0x4A4A4A);
    return base;
}

}  // namespace

// The three points lie on one line at z 0.8, 6.8 and 12.8, so the path is straight. Position 0 is
// at the player's end and 1 at the enemy's, which BuildBase relies on.
hf::Spline* BuildLane() {
    hf::GameObject* go = hf::GameObject::Create("Lane");
    auto* spline = go->AddComponent<hf::Spline>();
    spline->SetPoints({{0, 0, kLaneStartZ}, {0, 0, (kLaneStartZ + kLaneEndZ) * 0.5f}, {0, 0, kLaneEndZ}});
    hf::GameObject* road = hf::GameObject::Create("Road", go);
    // Slightly below y 0, where the path runs. The road is 2 units longer than the lane: centred
    // at 6.8 and 14 long, it reaches from -0.2 to 13.8 and so ends underneath the bases.
    road->transform().SetPosition({0, -0.01f, (kLaneStartZ + kLaneEndZ) * 0.5f});
    AddShape(road, hf::Shape::Plane, {2.2f, 1, kLaneLength + 2.0f}, hf::Color::Rgb(0xC9A66B))->castShadow = false;
    return spline;
}

// `isPlayer` and `health` are set after BuildBase returns, so they replace whatever the component
// started with.
Base* BuildPlayerBase(hf::Spline& lane, float health) {
    static const BaseLook look{"PlayerBase", "Base", kPlayerBaseZ, 0, hf::Color::Rgb(0x3D7DD8),
                               hf::Color::Rgb(0x8B5A2B), hf::Color::Rgb(0x4CD964), "castle"};
    Base* base = BuildBase<Base>(look, lane, false);
    base->isPlayer = true;
    base->health = health;
    return base;
}

// `spec.eggs` holds plain pointers to prefabs, so those prefabs must outlive the base that hatches
// from them.
EnemyBase* BuildEnemyBase(hf::Spline& lane, const EnemyBaseSpec& spec) {
    static const BaseLook look{"EnemyBase", "EnemyBase", kEnemyBaseZ, 180, hf::Color::Rgb(0xB23A48),
                               hf::Color::Rgb(0x4B3B2B), hf::Color::Rgb(0xFF3B30), "skull"};
    EnemyBase* base = BuildBase<EnemyBase>(look, lane, true);
    base->health = spec.health;
    base->spawnRate = spec.spawnRate;
    base->eggs = spec.eggs;
    return base;
}

// The collider's radius of 0.15 reaches a little beyond the drawn ball, which is 0.22 across.
const hf::Prefab& BulletPrefab() {
    static const hf::Prefab prefab{"Bullet", [](hf::GameObject& root) {
                                       root.AddComponent<hf::SphereCollider>()->radius = 0.15f;
                                       AddShape(&root, hf::Shape::Sphere, {0.22f, 0.22f, 0.22f},
                                                hf::Color::Rgb(0xFFE14D));
                                       auto* b = root.AddComponent<Bullet>();
                                       b->speed = 9;
                                       b->damage = 6;
                                       b->lifetime = 3;
                                   }};
    return prefab;
}

// Everything that aims hangs under Head: turning that one object, the turret's `rotatable`, also
// moves the barrel and the muzzle.
const hf::Prefab& TurretPrefab() {
    static const hf::Prefab prefab{"Turret", [](hf::GameObject& root) {
                                       AddShape(&root, hf::Shape::Cylinder, {0.8f, 0.5f, 0.8f},
                                                hf::Color::Rgb(0x5C6B73), {0, 0.25f, 0});
                                       hf::GameObject* head = hf::GameObject::Create("Head", &root);
                                       head->transform().SetLocalPosition({0, 0.7f, 0});
                                       AddShape(head, hf::Shape::Box, {0.5f, 0.4f, 0.5f}, hf::Color::Rgb(0x90A4AE));
                                       hf::GameObject* barrel = hf::GameObject::Create("Barrel", head);
                                       // The barrel is 0.7 long and shifted by half of that, so it
                                       // runs from the head's centre to z 0.7. The muzzle at 0.75
                                       // lies just past its tip.
                                       AddShape(barrel, hf::Shape::Box, {0.16f, 0.16f, 0.7f},
                                                hf::Color::Rgb(0x37474F), {0, 0, 0.35f});
                                       auto* animator = head->AddComponent<hf::Animator>();
                                       animator->SetController(TurretController());
                                       hf::GameObject* muzzle = hf::GameObject::Create("Muzzle", head);
                                       muzzle->transform().SetLocalPosition({0, 0, 0.75f});

                                       auto* turret = root.AddComponent<Turret>();
                                       // A larger upgrade factor gives a smaller value: 1.2 at
                                       // factor 1, 0.8 at factor 1.5. The factor is read when this
                                       // builder runs.
                                       turret->attackSpeed =
                                           1.2f / ZarnokGame::UpgradeSystem::UpgradeEffect::Factor("TurretPower");
                                       turret->range = 4.5f;
                                       turret->rotatable = head;
                                       turret->bulletSpawnPoint = muzzle;
                                       turret->animators = {animator};
                                       turret->bullet = &BulletPrefab();
                                   }};
    return prefab;
}

// `position` is the centre of the platform's underside: the disc, the collider and the turret's
// spawn point are all measured upwards from it.
TurretPlatform* BuildTurretPlatform(hf::Vec3 position, float cost, int index) {
    DefineLayers();
    // Numbered: a script taps each platform by its own name.
    hf::GameObject* root = hf::GameObject::Create("TurretPlatform" + std::to_string(index));
    root->SetLayer(layer::kPlatform);
    root->transform().SetPosition(position);
    AddShape(root, hf::Shape::Cylinder, {1.3f, 0.2f, 1.3f}, hf::Color::Rgb(0x9E9E9E), {0, 0.1f, 0});
    auto* box = root->AddComponent<hf::BoxCollider>();
    // Wider and much taller than the disc, which is 1.3 across and 0.2 high, so a tap near its rim
    // still counts. It also rests on the ground, with its centre at half its height.
    box->size = {1.4f, 0.6f, 1.4f};
    box->center = {0, 0.3f, 0};
    hf::GameObject* spot = hf::GameObject::Create("TurretSpawnPoint", root);
    // 0.2 is the top of the disc, so a turret built here stands on it.
    spot->transform().SetLocalPosition({0, 0.2f, 0});

    // The price floats above the platform on a small world-space canvas.
    hf::GameObject* label = hf::GameObject::Create("CostLabel", root);
    label->transform().SetLocalPosition({0, 1.1f, 0});
    // One canvas unit becomes 0.01 world units, so the 320 by 70 label measures 3.2 by 0.7 in the
    // world.
    label->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* canvas = label->AddComponent<hf::Canvas>();
    canvas->renderMode = hf::RenderMode::WorldSpace;
    auto* rect = label->AddComponent<hf::RectTransform>();
    rect->sizeDelta = {320, 70};
    auto* text = label->AddComponent<hf::Text>();
    text->fontSize = 34;
    text->alignment = hf::TextAnchor::MiddleCenter;
    // The label hangs over the platform and must not take the tap meant for it.
    text->raycastTarget = false;

    auto* platform = root->AddComponent<TurretPlatform>();
    platform->cost = cost;
    platform->turretTemplate = &TurretPrefab();
    platform->turretSpawnPoint = spot;
    // No text is set here: the component receives both the cost and the field that shows it.
    platform->costText = text;
    hf::Ref<TurretPlatform> ref(platform);
    // The platform is reached through a Ref, so a tap after the component is gone does nothing.
    root->AddComponent<TapTarget>()->onTap.Connect([ref] {
        if (TurretPlatform* p = ref.get()) p->OnClick();
    });
    return platform;
}

}  // namespace content::battlefield
