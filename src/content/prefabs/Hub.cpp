#include "content/prefabs/Hub.h"

#include <cmath>
#include <string>

#include "content/prefabs/UiBuild.h"
#include "game/framework/CanvasLoading.h"
#include "game/framework/LevelManager.h"
#include "game/framework/SaveData.h"
#include "game/ui/LevelText.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"

namespace content {
namespace {

using ZarnokGame::LevelSystem::LevelManager;

constexpr int kHubOrder = 20;  // above the world, below the settings screen and the curtain
constexpr hf::Color kSky = hf::Color::Rgb(0x8FD3F4);
constexpr hf::Color kGrass = hf::Color::Rgb(0x7CC05A);
constexpr hf::Color kPath = hf::Color::Rgb(0xE8C98F);

hf::ShapeRenderer* Solid(hf::GameObject* parent, const std::string& name, hf::Shape shape, hf::Vec3 position,
                         hf::Vec3 size, hf::Color color) {
    hf::GameObject* go = hf::GameObject::Create(name, parent);
    go->transform().SetLocalPosition(position);
    auto* look = go->AddComponent<hf::ShapeRenderer>();
    look->shape = shape;
    look->size = size;
    look->color = color;
    look->castShadow = shape != hf::Shape::Plane;
    return look;
}

void Camera(hf::Vec3 position, hf::Vec3 lookAt, float fieldOfView) {
    hf::GameObject* go = hf::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition(position);
    go->transform().LookAt(lookAt);
    auto* camera = go->AddComponent<hf::Camera>();
    camera->fieldOfView = fieldOfView;
    camera->backgroundColor = kSky;
}

// On the map: waits a moment so the player sees where the road leads, then opens the battle.
class MapRoute final : public hf::Component {
public:
    float wait = 1.2f;
    void Start() override {
        Invoke(
            [] {
                CanvasLoading::CloseThen(
                    [] { LevelManager::Instance().OpenLevel(SaveData::CurrentLevel()); });
            },
            wait);
    }
};

}  // namespace

void BuildSplashTitle() {
    Camera({0, 6, -10}, {0, 1, 0}, 40);
    hf::GameObject* canvas = ui::Overlay("SplashCanvas", kHubOrder);
    ui::AddImage(ui::Fill("Backdrop", canvas), hf::Color::Rgb(0xFFD36B));
    hf::GameObject* egg = ui::Element("TitleEgg", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 320}, {420, 420});
    ui::AddImage(egg, hf::Color::White(), "icon:egg");
    ui::Label(canvas, "Title", {0, -40}, {1000, 200}, 150, "HATCHFIELD", nullptr);
    ui::Label(canvas, "Tagline", {0, -190}, {1000, 100}, 56, "Merge. Hatch. Battle.", "Birleştir. Kır. Savaş.");
}

void BuildLevelMapRoad() {
    Camera({0, 14, -9}, {0, 0, 3}, 45);
    hf::GameObject* map = hf::GameObject::Create("LevelMapRoad");
    Solid(map, "Meadow", hf::Shape::Plane, {0, 0, 4}, {16, 1, 28}, kGrass);
    const int current = SaveData::CurrentLevel();
    // Five points before and after the current level, winding up the meadow.
    for (int i = -2; i <= 5; ++i) {
        int n = current + i;
        if (n < 1) continue;
        hf::Vec3 at{2.2f * std::sin(float(n) * 1.3f), 0, 3.0f * float(i) + 2};
        Solid(map, "Road" + std::to_string(n), hf::Shape::Cylinder, at + hf::Vec3{0, 0.02f, 0}, {1.3f, 0.05f, 1.3f},
              kPath);
        hf::Color c = n < current ? hf::Color::Rgb(0xF2B705) : n == current ? hf::Color::Rgb(0xD64545)
                                                                             : hf::Color::Rgb(0xB0A79C);
        Solid(map, "LevelPoint" + std::to_string(n), hf::Shape::Sphere, at + hf::Vec3{0, 0.35f, 0},
              {0.6f, 0.6f, 0.6f}, c);
    }
    map->AddComponent<MapRoute>();
    hf::GameObject* canvas = ui::Overlay("MapCanvas", kHubOrder);
    hf::GameObject* level = ui::Element("LevelLabel", canvas, {0.5f, 1}, {0.5f, 1}, {0, -260}, {700, 110});
    ui::AddText(level, "LEVEL 1", 70, hf::TextAnchor::MiddleCenter, hf::Color::White());
    level->AddComponent<LevelText>();
}

}  // namespace content
