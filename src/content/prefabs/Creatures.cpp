// The creature templates of both sides, one per egg level: stats and looks from creatures.json
// (read when an instance is built), an attack clip whose blow lands on its "OnAttack" event.
#include <array>
#include <memory>
#include <string>

#include "content/data/CreatureStats.h"
#include "content/prefabs/CreatureModels.h"
#include "content/prefabs/BattleLayers.h"
#include "content/prefabs/Prefabs.h"
#include "game/battle/AnimationEvents.h"
#include "game/battle/Creature.h"
#include "game/battle/HealthBar.h"
#include "game/store/ItemListData.h"
#include "game/store/SkinChanger.h"
#include "game/ui/LookAtCamera.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/spline/SplineFollower.h"

namespace content {
namespace {

constexpr float kBarWidth = 0.8f;
constexpr float kBarHeight = 0.09f;

// The two exits from "Attack" test IsWalking for true and for false, so one of them holds
// whichever way the flag stands and the state cannot be left without a way out. "Attack" itself is
// entered through the any-state transition below.
std::shared_ptr<const hf::AnimatorController> MakeController(const CreatureStats& s) {
    using hf::AnimatorConditionMode;
    hf::AnimatorControllerDef def;
    def.name = "Creature " + s.displayName;
    def.parameters = {{"Attack", hf::AnimatorParameterType::Trigger},
                      {"IsWalking", hf::AnimatorParameterType::Bool},
                      {"Speed", hf::AnimatorParameterType::Float, 1}};
    // The attack clip carries two events: the blow at hitTime and the end at attackTime, which is
    // also the clip's length. Both times are fixed in the definition, so new timings need a new
    // controller; ControllerFor checks for that.
    def.states = {
        {"Idle", {"Idle", 1.0f, true, {}}, 1, "Speed"},
        {"Walk", {"Walk", 0.6f, true, {}}, 1, "Speed"},
        {"Attack", {"Attack", s.attackTime, false, {{s.hitTime, "OnAttack"}, {s.attackTime, "OnAttackEnd"}}}, 1, "Speed"},
    };
    def.transitions = {
        {"Idle", "Walk", {{"IsWalking", AnimatorConditionMode::If}}},
        {"Walk", "Idle", {{"IsWalking", AnimatorConditionMode::IfNot}}},
        {"Attack", "Walk", {{"IsWalking", AnimatorConditionMode::If}}, 1.0f},
        {"Attack", "Idle", {{"IsWalking", AnimatorConditionMode::IfNot}}, 1.0f},
    };
    def.anyStateTransitions = {{"", "Attack", {{"Attack", AnimatorConditionMode::If}}, -1, false}};
    def.defaultState = "Idle";
    return std::make_shared<const hf::AnimatorController>(std::move(def));
}

/// One controller per kind, shared by its instances; remade only if its clip times change.
std::shared_ptr<const hf::AnimatorController> ControllerFor(const CreatureStats& s) {
    // The times a cached controller was made with. They are compared exactly, which works because
    // they are plain copies of the stats fields and not results of arithmetic.
    struct Entry {
        float attackTime = -1, hitTime = -1;
        std::shared_ptr<const hf::AnimatorController> controller;
    };
    static std::array<std::array<Entry, kEggLevels>, 2> cache;
    // The level indexes the array unchecked, so the stats must hold one from 0 to kEggLevels - 1.
    // It is taken from the stats record, not from the level the caller asked for.
    Entry& e = cache[s.side == Alliance::Player ? 0 : 1][size_t(s.level)];
    if (!e.controller || e.attackTime != s.attackTime || e.hitTime != s.hitTime) {
        e.controller = MakeController(s);
        e.attackTime = s.attackTime;
        e.hitTime = s.hitTime;
    }
    return e.controller;
}

void BuildHealthBar(hf::GameObject& root, const CreatureStats& s) {
    hf::GameObject* holder = hf::GameObject::Create("HealthBar", &root);
    // The bar floats above the head in proportion to the creature: a height of 1 puts it at 1.4, a
    // height of 2 at 2.7. Background and fill hang under this holder, so they turn with it.
    holder->transform().SetLocalPosition({0, s.height * 1.3f + 0.1f, 0});
    holder->AddComponent<LookAtCamera>();
    auto* bar = holder->AddComponent<HealthBar>();

    hf::GameObject* back = hf::GameObject::Create("Background", holder);
    auto* backShape = back->AddComponent<hf::ShapeRenderer>();
    backShape->size = {kBarWidth, kBarHeight, 0.02f};
    backShape->color = hf::Color::Rgb(0x2B2B2B);
    backShape->castShadow = false;

    hf::GameObject* fill = hf::GameObject::Create("Bar", holder);
    // Thicker than the background, so the fill shows from either side.
    fill->transform().SetLocalPosition({-kBarWidth * 0.5f, 0, 0});
    // The fill shape is one unit wide and its offset makes it span 0 to 1 in local x. Scaled by
    // 0.8 and moved to -0.4 it covers -0.4 to 0.4, the full background. Halving the x scale gives
    // -0.4 to 0, so the left end stays put.
    fill->transform().SetLocalScale({kBarWidth, 1, 1});
    auto* fillShape = fill->AddComponent<hf::ShapeRenderer>();
    fillShape->size = {1, kBarHeight * 0.8f, 0.05f};
    fillShape->offset = {0.5f, 0, 0};  // grows from the bar's left end
    fillShape->color = s.side == Alliance::Player ? hf::Color::Rgb(0x4CD964) : hf::Color::Rgb(0xFF3B30);
    fillShape->castShadow = false;

    bar->background = backShape;
    bar->bar = fill;
}

// Must run after BuildCreatureModel, because it looks for the "Figure" child of the model; if
// there is none, the changer's target is left unset.
void AddSkinChanger(hf::GameObject& root, hf::GameObject& model, const CreatureStats& s) {
    using namespace ZarnokGame::StoreSystem;
    auto* changer = root.AddComponent<SkinChanger>();
    changer->itemListData = hf::Engine::Current().assets().Find<ItemListData>("SkinList");
    if (hf::Transform* figure = model.transform().Find("Figure")) changer->target = &figure->gameObject();
    for (const std::string& key : SkinKeys())
        changer->skins.push_back({key, [&s, key](hf::GameObject& target) {
                                      const SkinLook* look = SkinLookFor(key);
                                      StoreData* store = StoreData::Current();
                                      const StoreItemData* item = store ? store->FindItem(key) : nullptr;
                                      if (!look) return;
                                      // Tinting works on a copy, so the shared look stays as it is
                                      // for other creatures. Without a store or a matching item
                                      // the look keeps its own tint, and a key with no look leaves
                                      // the model untouched.
                                      SkinLook worn = *look;
                                      if (item) worn.tint = item->color;
                                      DressCreatureModel(target, s, worn);
                                  }});
}

void BuildCreature(hf::GameObject& root, Alliance side, int level) {
    // Comes before the NameToLayer call below, which looks the battle layers up by name.
    DefineBattleLayers();
    const CreatureStats& s = FindCreatureStats(side, level);
    const bool player = side == Alliance::Player;
    root.SetTag(player ? "Player" : "Enemy");
    root.SetLayer(hf::Layers::NameToLayer(player ? "Player" : "Enemy"));

    auto* capsule = root.AddComponent<hf::CapsuleCollider>();
    capsule->radius = s.radius;
    capsule->height = s.height;
    // Half the height up, so the capsule stands on the root's origin: a height of 2 is centred at
    // 1 and spans 0 to 2.
    capsule->center = {0, s.height * 0.5f, 0};

    auto* follower = root.AddComponent<hf::SplineFollower>();
    follower->speed = s.speed;

    hf::GameObject* model = hf::GameObject::Create("Model", &root);
    hf::ShapeRenderer* look = BuildCreatureModel(*model, s);
    // Dressed before the creature wakes, so its hit flash returns to the skin's colours.
    if (player) AddSkinChanger(root, *model, s);
    // Animator and AnimationEvents sit together on the model child, while Creature sits on the
    // root. The controller is shared with the other creatures of this side and level.
    auto* animator = model->AddComponent<hf::Animator>();
    animator->SetController(ControllerFor(s));
    model->AddComponent<AnimationEvents>();

    BuildHealthBar(root, s);

    auto* creature = root.AddComponent<Creature>();
    creature->Name = s.displayName;
    creature->speed = s.speed;
    creature->health = s.health;
    creature->damage = s.damage;
    creature->attackRange = s.attackRange;
    creature->baseAttackRange = s.baseAttackRange;
    creature->alliance = side;
    creature->renderer = look;
    creature->deadMat = hf::Color::Rgb(0x5A5A5A);
}

// The table for both sides is filled on the first call and lives for the rest of the run, so
// callers may keep the address of an entry, as the eggs do. Filling it reads no stats; the
// builders capture just side and level and look the stats up per instance.
const hf::Prefab& CreaturePrefab(Alliance side, int level) {
    static const auto prefabs = [] {
        std::array<std::array<hf::Prefab, kEggLevels>, 2> p;
        for (int s = 0; s < 2; ++s)
            for (int l = 0; l < kEggLevels; ++l) {
                Alliance side = s == 0 ? Alliance::Player : Alliance::Enemy;
                p[size_t(s)][size_t(l)] = hf::Prefab{
                    std::string(s == 0 ? "PlayerCreature_" : "EnemyCreature_") + std::to_string(l),
                    [side, l](hf::GameObject& root) { BuildCreature(root, side, l); }};
            }
        return p;
    }();
    // Out-of-range levels go to the nearest end: -1 gives level 0, and kEggLevels gives the top
    // level.
    if (level < 0) level = 0;
    if (level >= kEggLevels) level = kEggLevels - 1;
    return prefabs[side == Alliance::Player ? 0 : 1][size_t(level)];
}

}  // namespace

const hf::Prefab& PlayerCreaturePrefab(int level) { return CreaturePrefab(Alliance::Player, level); }
const hf::Prefab& EnemyCreaturePrefab(int level) { return CreaturePrefab(Alliance::Enemy, level); }

}  // namespace content
