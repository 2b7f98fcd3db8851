// The level map: a road winding up a meadow through one numbered point per authored level (boss
// levels bigger, red and crowned), and the crawler who walks it from the level it stood on last
// to the newly unlocked one. The camera keeps the crawler in view.
#include <cmath>
#include <string>

#include "content/BuildList.h"
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/ScreenManagers.h"
#include "content/prefabs/UiBuild.h"
#include "content/scenes/Scenes.h"
#include "game/framework/SaveData.h"
#include "game/meta/LevelPoint.h"
#include "game/meta/MapCrawler.h"
#include "game/ui/LevelText.h"
#include "game/ui/LookAtCamera.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {

// Builds the level map in code from two inputs, the list of level scene paths and the saved
// current level. PointPosition alone decides where a level stands; the road spline and the level
// points both take their places from it, so they stay aligned. The camera is made early because
// BuildCrawler attaches the follow component to it, and the spline needs its points before the
// stones and the crawler sample it. Level numbers run from 1, while the path list is indexed from
// 0.
constexpr hf::Color kGrass = hf::Color::Rgb(0x7CC05A);
constexpr hf::Color kRoad = hf::Color::Rgb(0xE8C98F);
constexpr hf::Color kDone = hf::Color::Rgb(0xF2B705);
constexpr hf::Color kNext = hf::Color::Rgb(0x4A90D9);
constexpr hf::Color kLater = hf::Color::Rgb(0xB0A79C);
constexpr hf::Color kBoss = hf::Color::Rgb(0xD64545);
constexpr float kPointSpacing = 3.6f;  // world units between level points along the meadow

// The camera rides behind the crawler, looking up the road.
class MapCameraFollow final : public hf::Component {
public:
    hf::Ref<hf::GameObject> target;
    hf::Vec3 offset{0, 13, -8.5f};
    // With no target the camera stays where it is. Position and look-at point share the damped x,
    // so the camera slides sideways but never turns: at the road's extreme of 2.4 it shifts only
    // 0.72. With the default offset it looks 13 units forward and 13 down, a steady 45 degrees.
    void LateUpdate() override {
        if (hf::GameObject* t = target.get()) {
            hf::Vec3 at = t->transform().position();
            at.x *= 0.3f;  // a little sway, not the whole swing of the road
            transform().SetPosition(at + offset);
            transform().LookAt(at + hf::Vec3{0, 0, 4.5f});
        }
    }
};

// The position is local to the parent, so a part moves with whatever it hangs on. Flat planes cast
// no shadow; every other shape does.
hf::ShapeRenderer* Solid(hf::GameObject* parent, const std::string& name, hf::Shape shape, hf::Vec3 at, hf::Vec3 size,
                         hf::Color color) {
    hf::GameObject* go = hf::GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    auto* look = go->AddComponent<hf::ShapeRenderer>();
    look->shape = shape;
    look->size = size;
    look->color = color;
    look->castShadow = shape != hf::Shape::Plane;
    return look;
}

// The sine bends the road at most 2.4 units to either side while z grows evenly. Level 1 lands
// near x 2.19, z 3.6 and level 3 near x -0.73, z 10.8.
hf::Vec3 PointPosition(int level) {
    return {2.4f * std::sin(float(level) * 1.15f), 0, kPointSpacing * float(level)};
}

void WorldLabel(hf::GameObject* parent, const std::string& name, float height, const std::string& text, float size) {
    hf::GameObject* label = hf::GameObject::Create(name, parent);
    label->transform().SetLocalPosition({0, height, 0});
    // Text is laid out in canvas units and shrunk a hundredfold: the 200 by 120 rectangle covers 2
    // by 1.2 world units.
    label->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    label->AddComponent<hf::Canvas>()->renderMode = hf::RenderMode::WorldSpace;
    label->AddComponent<hf::RectTransform>()->sizeDelta = {200, 120};
    label->AddComponent<LookAtCamera>();
    ui::AddText(label, text, size, hf::TextAnchor::MiddleCenter, hf::Color::White());
}

void BuildLevelPoint(hf::GameObject* map, int level, bool boss, int current) {
    hf::GameObject* go = hf::GameObject::Create("LevelPoint" + std::to_string(level), map);
    go->SetTag(LevelPoint::kTag);
    go->transform().SetLocalPosition(PointPosition(level));
    const float r = boss ? 0.95f : 0.7f;
    // The order of the tests matters: progress wins over boss, so a boss pad is red only while
    // still ahead. With current at 5, a boss at 5 is blue and one at 10 is red; its crown stays
    // red in any case.
    const hf::Color c = level < current ? kDone : level == current ? kNext : boss ? kBoss : kLater;
    Solid(go, "Pad", hf::Shape::Cylinder, {0, 0.03f, 0}, {2 * r, 0.06f, 2 * r}, c);
    if (boss) Solid(go, "Crown", hf::Shape::Cone, {0, 0.45f, 0}, {0.7f, 0.7f, 0.7f}, kBoss);
    auto* trigger = go->AddComponent<hf::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.35f;
    // Same height as the crawler's own trigger, so the two spheres (0.35 and 0.3) meet once the
    // crawler is within 0.65 units of the point on the ground. Points lie at least 3.6 apart, so
    // it can't touch two at once.
    trigger->center = {0, 0.5f, 0};
    // Built before the point's Awake, which writes the number into it.
    WorldLabel(go, "Number", boss ? 1.35f : 1.0f, "", boss ? 70 : 60);
    go->AddComponent<LevelPoint>()->SetLevelIndex(level);
}

void BuildCrawler(hf::Spline& road, hf::GameObject* camera) {
    hf::GameObject* crawler = hf::GameObject::Create("MapCrawler");
    crawler->transform().SetPosition(road.Evaluate(0));
    Solid(crawler, "Body", hf::Shape::Capsule, {0, 0.55f, 0}, {0.6f, 1.1f, 0.6f}, hf::Color::Rgb(0x7E57C2));
    // An empty pivot holding face and nose, so that turning it turns both; the walker is handed
    // this object.
    hf::GameObject* head = hf::GameObject::Create("Head", crawler);
    head->transform().SetLocalPosition({0, 1.3f, 0});
    Solid(head, "Face", hf::Shape::Sphere, {}, {0.55f, 0.55f, 0.55f}, hf::Color::Rgb(0xFFD7A8));
    Solid(head, "Nose", hf::Shape::Sphere, {0, 0, 0.28f}, {0.12f, 0.12f, 0.12f}, hf::Color::Rgb(0xE89A6B));

    auto* follower = crawler->AddComponent<hf::SplineFollower>();
    follower->spline = &road;
    // The follower starts switched off, leaving the crawler at the road's start until following is
    // turned on.
    follower->follow = false;
    auto* trigger = crawler->AddComponent<hf::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.3f;
    trigger->center = {0, 0.5f, 0};

    hf::AnimatorControllerDef def;
    def.name = "Map crawler";
    def.parameters = {{"IsWalking", hf::AnimatorParameterType::Bool}};
    def.states = {{"Idle", {"Idle", 1.0f, true, {}}, 1, ""}, {"Walk", {"Walk", 0.6f, true, {}}, 1, ""}};
    // One flag drives both directions, so the animation follows IsWalking and needs no exit of its
    // own.
    def.transitions = {{"Idle", "Walk", {{"IsWalking", hf::AnimatorConditionMode::If}}},
                       {"Walk", "Idle", {{"IsWalking", hf::AnimatorConditionMode::IfNot}}}};
    def.defaultState = "Idle";
    crawler->AddComponent<hf::Animator>()->SetController(std::make_shared<const hf::AnimatorController>(std::move(def)));

    auto* walker = crawler->AddComponent<MapCrawler>();
    walker->head = head;
    camera->AddComponent<MapCameraFollow>()->target = crawler;
}

}  // namespace

void BuildMap(hf::Scene&) {
    hf::GameObject::Create("LevelMap");
    const std::vector<std::string> levels = LevelScenePaths();
    const int count = int(levels.size());
    const int current = SaveData::CurrentLevel();

    hf::GameObject* cameraObject = hf::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 11, -8});
    cameraObject->transform().LookAt({0, 0, 3.5f});
    auto* camera = cameraObject->AddComponent<hf::Camera>();
    camera->fieldOfView = 45;
    camera->backgroundColor = hf::Color::Rgb(0x8FD3F4);

    hf::GameObject* map = hf::GameObject::Create("LevelMapRoad");
    const float length = kPointSpacing * float(count + 2);
    // Reaches from z -12 to length + 4, past both ends of the road. With 10 levels the length is
    // 43.2, so the grass ends at 47.2 and the road at 39.6.
    Solid(map, "Meadow", hf::Shape::Plane, {0, 0, length * 0.5f - 4}, {18, 1, length + 16}, kGrass);

    // The road through every point, from a start short of the first one.
    auto* road = map->AddComponent<hf::Spline>();
    std::vector<hf::Vec3> path{{0, 0, 0}};
    for (int level = 1; level <= count; ++level) path.push_back(PointPosition(level));
    // Carries the road one spacing straight on past the last level, so it doesn't stop at that
    // point.
    path.push_back(PointPosition(count) + hf::Vec3{0, 0, kPointSpacing});
    road->SetPoints(path);
    const int stones = int(road->Length() / 0.55f);
    // Inclusive, so both ends of the road get a stone: a road 11.2 long gives 20 steps and 21
    // stones.
    for (int i = 0; i <= stones; ++i)
        Solid(map, "Road" + std::to_string(i), hf::Shape::Cylinder,
              road->Evaluate(double(i) / double(stones)) + hf::Vec3{0, 0.01f, 0}, {0.6f, 0.02f, 0.6f}, kRoad);

    for (int level = 1; level <= count; ++level)
        BuildLevelPoint(map, level, levels[size_t(level - 1)].find("Boss") != std::string::npos, current);
    BuildCrawler(*road, cameraObject);

    hf::GameObject* canvas = ui::SafeRoot(ui::Overlay("MapCanvas", 20));
    // At the foot of the screen, over the road already walked: the stops ahead run up to the top.
    hf::GameObject* plate = ui::Element("MapLevelPlate", canvas, {0.5f, 0}, {0.5f, 0}, {0, 110}, {560, 130});
    ui::AddImage(plate, {0, 0, 0, 0.35f}, "pill");
    hf::GameObject* level = ui::Fill("MapLevelLabel", plate);
    ui::AddText(level, "LEVEL 1", 70, hf::TextAnchor::MiddleCenter, hf::Color::White());
    level->AddComponent<LevelText>();

    BuildScreenManagers();
    BuildLoadingCurtain();
}

}  // namespace content
