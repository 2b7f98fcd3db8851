/*
 * Builds the dragon beside the lane and moves it by code. The animator holds no poses here: its
 * two states serve as a clock and a switch, which DragonFlight reads each frame to place the
 * figure, turn it and emit fire. BuildDragon assembles the rock, the figure, the fire emitter and
 * the animator, then hands them to DragonFlight along with a resting yaw and a sideways reach
 * worked out from the dragon's position.
 */
#include "content/prefabs/Celebration.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/data/CreatureStats.h"
#include "content/prefabs/CreatureModels.h"
#include "content/prefabs/Prefabs.h"
#include "game/battle/Dragon.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"

namespace content {
namespace {

constexpr float kCelebrationSeconds = 3.0f;
constexpr float kFlightHeight = 1.9f;
constexpr float kScale = 0.85f;

// Built on the first call and shared, unchanging, by every dragon. The trigger is the only way
// into Celebrate; that state does not loop and returns to Idle when its three seconds have played.
std::shared_ptr<const hf::AnimatorController> DragonController() {
    static const auto controller = [] {
        hf::AnimatorControllerDef def;
        def.name = "Dragon";
        def.parameters = {{"OnEnemyBaseDestroyed", hf::AnimatorParameterType::Trigger}};
        def.states = {{"Idle", {"Idle", 2.0f, true, {}}},
                      {"Celebrate", {"Celebrate", kCelebrationSeconds, false, {}}}};
        def.transitions = {{"Celebrate", "Idle", {}, 1.0f}};
        def.anyStateTransitions = {
            {"", "Celebrate", {{"OnEnemyBaseDestroyed", hf::AnimatorConditionMode::If}}, -1, false}};
        def.defaultState = "Idle";
        return std::make_shared<const hf::AnimatorController>(std::move(def));
    }();
    return controller;
}

// Poses the dragon's figure from its animator: breathing while idle; during the celebration a leap
// into the air, two full turns and fire over the lane, then back onto its rock.
class DragonFlight final : public hf::Component {
public:
    hf::Ref<hf::Animator> animator;
    hf::Ref<hf::GameObject> figure;
    hf::Ref<hf::ParticleSystem> fire;

    void LateUpdate() override {
        hf::Animator* a = animator.get();
        hf::GameObject* f = figure.get();
        if (!a || !f) return;
        const float now = float(engine().time().time);
        if (!a->IsInState("Celebrate")) {
            f->transform().SetLocalPosition({0, 0.04f * std::sin(now * 2.4f), 0});
            f->transform().SetLocalEulerAngles({0, restYaw, 0});
            // Drops the leftover fraction so that each celebration starts its fire count from
            // zero.
            fireCarry_ = 0;
            return;
        }
        const float t = std::clamp(a->normalizedTime(), 0.0f, 1.0f);
        // Rises from 0 to 1 at half time and falls back to 0, so height, sideways reach and pitch
        // all vanish at both ends and the change to and from idle shows no jump.
        const float lift = std::sin(t * hf::kPi);
        // The spin waits for the first 15% and is finished by 85%, with smoothstep easing between.
        // At t = 0.325, turn is 0.25 and eased about 0.156, or 112.5 degrees. The full 720 degrees
        // ends on the resting yaw again.
        const float turn = t < 0.15f ? 0 : t > 0.85f ? 1 : (t - 0.15f) / 0.7f;
        const float eased = turn * turn * (3 - 2 * turn);
        // Out over the lane and back: towards the lane's middle, whichever side it rests on.
        f->transform().SetLocalPosition(
            {-towardsLane * lift, kFlightHeight * lift + 0.15f * std::sin(now * 14) * lift, 0});
        f->transform().SetLocalEulerAngles({-12 * lift, restYaw + 720 * eased, 0});
        if (hf::ParticleSystem* p = fire.get(); p && t > 0.2f && t < 0.85f) {
            // Sixty particles a second whatever the frame rate: a 0.02 s frame adds 1.2, emits 1
            // and carries 0.2 over to the next.
            fireCarry_ += 60 * float(engine().time().deltaTime);
            const int n = int(fireCarry_);
            fireCarry_ -= float(n);
            if (n > 0) p->Emit(n);
        }
    }

    float restYaw = 0;
    /// Local units the flight carries it sideways at its height (positive: towards -x).
    float towardsLane = 0;

private:
    float fireCarry_ = 0;
};

}  // namespace

Dragon* BuildDragon(hf::Vec3 at) {
    hf::GameObject* root = hf::GameObject::Create("Dragon");
    root->transform().SetPosition(at);
    root->transform().SetLocalScale({kScale, kScale, kScale});
    // A child of the root, not of the pose, so the rock stays put while the dragon flies.
    hf::GameObject* rock = hf::GameObject::Create("DragonRock", root);
    auto* stone = rock->AddComponent<hf::ShapeRenderer>();
    stone->shape = hf::Shape::Cylinder;
    stone->size = {1.3f, 0.2f, 1.1f};
    stone->offset = {0, 0.1f, 0};
    stone->color = hf::Color::Rgb(0x8D8A84);
    stone->castShadow = false;

    hf::GameObject* pose = hf::GameObject::Create("DragonPose", root);
    pose->transform().SetLocalPosition({0, 0.2f, 0});
    // The figure is that of the player's highest egg level.
    BuildCreatureModel(*pose, FindCreatureStats(Alliance::Player, kEggLevels - 1));
    hf::Transform* figure = pose->transform().Find("Figure");

    // Hung on the figure so the fire follows the leap and the spin; the pose stands in if no
    // "Figure" child is found.
    hf::GameObject* mouth = hf::GameObject::Create("DragonFire", figure ? &figure->gameObject() : pose);
    mouth->transform().SetLocalPosition({0, 0.95f, 0.85f});
    mouth->transform().SetLocalEulerAngles({118, 0, 0});  // the emitter's up axis out of the snout
    auto* fire = mouth->AddComponent<hf::ParticleSystem>();
    fire->coneAngle = 18;
    // Nothing plays by itself: particles come only from DragonFlight's Emit calls. At 60 a second
    // living at most 0.7 s, about 42 are alive at once, well below the cap of 160.
    fire->playOnAwake = false;
    fire->maxParticles = 160;
    fire->startLifetime = {0.4f, 0.7f};
    fire->startSpeed = {2.5f, 4.0f};
    fire->startSize = {0.25f, 0.4f};
    fire->endSizeScale = 2.2f;
    fire->startColor = hf::Color::Rgb(0xFFD23F);
    fire->endColor = {0.9f, 0.2f, 0.05f, 0};

    auto* animator = root->AddComponent<hf::Animator>();
    animator->SetController(DragonController());
    auto* flight = root->AddComponent<DragonFlight>();
    flight->animator = animator;
    flight->figure = pose;
    flight->fire = fire;
    // Turned to watch the lane.
    flight->restYaw = at.x > 0 ? -70.0f : 70.0f;
    // Divided by the root's scale because the flight moves in local units. For x = 3.4 this gives
    // 2.4 local units, or 2.04 in the world, so at its height the dragon hovers at x = 1.36.
    flight->towardsLane = at.x * 0.6f / kScale;
    return root->AddComponent<Dragon>();
}

}  // namespace content
