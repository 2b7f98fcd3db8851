#include "content/prefabs/VillageWorld.h"

#include <algorithm>
#include <string>

#include "content/data/VillagePlan.h"
#include "content/prefabs/VillageShapes.h"
#include "content/prefabs/UiBuild.h"
#include "game/board/TapInput.h"
#include "game/board/TapTarget.h"
#include "game/framework/CameraObject.h"
#include "game/ui/LookAtCamera.h"
#include "game/ui/Rotator.h"
#include "game/village/Builder.h"
#include "game/village/OfflineEarning.h"
#include "game/village/ResourceDisplay3D.h"
#include "game/village/SaveStructure.h"
#include "game/village/Structure.h"
#include "game/village/StructureCollector.h"
#include "game/village/Village.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {

using ZarnokGame::CameraSystem::CameraObject;

constexpr hf::Color kSky = hf::Color::Rgb(0x8FD3F4);
constexpr hf::Color kPath = hf::Color::Rgb(0xE8C98F);
constexpr hf::Color kWater = hf::Color::Rgb(0x4FA9E0);
constexpr hf::Color kGold = hf::Color::Rgb(0xFFC83D);
constexpr hf::Vec2 kGroundSize{18, 26};
// Where the village view stands from the village's anchor: the whole village in a portrait frame.
constexpr hf::Vec3 kMainOffset{0, 27, -23};
// Blocks are drawn a little smaller than their cell so that each one reads on its own.
constexpr float kBlockFill = 0.94f;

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

void View(const char* name, int priority, bool startActive, hf::Vec3 offset, float damping,
          std::vector<std::string> show, std::vector<std::string> hide) {
    hf::GameObject* go = hf::GameObject::Create(std::string("Camera") + name);
    auto* view = go->AddComponent<CameraObject>();
    view->name = name;
    view->priority = priority;
    view->shouldStartActive = startActive;
    view->eventNamesToActivate = std::move(show);
    view->eventNamesToDeactivate = std::move(hide);
    hf::GameObject* rig = hf::GameObject::Create(std::string(name) + "Rig", go);
    auto* cam = rig->AddComponent<hf::VirtualCamera>();
    cam->followOffset = offset;
    cam->damping = damping;
    if (!startActive) rig->SetActive(false);
}

void Cameras() {
    hf::GameObject* go = hf::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition(kMainOffset);
    go->transform().LookAt({0, 0, 1.5f});
    auto* camera = go->AddComponent<hf::Camera>();
    camera->fieldOfView = 42;
    camera->backgroundColor = kSky;
    go->AddComponent<hf::CameraBrain>()->blendTime = 0.6f;
    View("Main", 10, true, kMainOffset, 0.35f, {}, {});
    View("Construction", 20, false, {0, 22, -19}, 0.35f, {"OnConstructionOpen"}, {"OnConstructionExit"});
    View("Focus", 30, false, {0, 9, -10}, 0.3f, {}, {});
}

/// The count of blocks still to place, floating over the structure and facing the camera.
ResourceDisplay3D* RemainingLabel(hf::GameObject* structure, float height) {
    hf::GameObject* holder = hf::GameObject::Create("Remaining", structure);
    holder->transform().SetLocalPosition({0, height + 1.2f, 0});
    holder->AddComponent<LookAtCamera>();
    hf::GameObject* label = hf::GameObject::Create("Label", holder);
    label->transform().SetLocalScale({0.006f, 0.006f, 0.006f});
    label->AddComponent<hf::Canvas>()->renderMode = hf::RenderMode::WorldSpace;
    label->AddComponent<hf::RectTransform>()->sizeDelta = {260, 110};
    ui::AddImage(ui::Fill("Back", label), {0, 0, 0, 0.55f}, "pill");
    hf::GameObject* icon = ui::Element("Icon", label, {0, 0.5f}, {0.5f, 0.5f}, {60, 0}, {80, 80});
    ui::AddImage(icon, hf::Color::White(), "icon:brick");
    hf::GameObject* count = ui::Element("Count", label, {0.5f, 0.5f}, {0.5f, 0.5f}, {35, 0}, {170, 100});
    auto* text = ui::AddText(count, "0", 64, hf::TextAnchor::MiddleCenter, hf::Color::White());
    auto* display = holder->AddComponent<ResourceDisplay3D>();
    display->resourceText = text;
    return display;
}

/// A gold coin over a completed structure; a tap collects it.
StructureCollector* Collector(hf::GameObject* structure, const std::string& name, float height) {
    hf::GameObject* go = hf::GameObject::Create("Collect_" + name, structure);
    go->transform().SetLocalPosition({0, height + 1.0f, 0});
    auto* coin = go->AddComponent<hf::ShapeRenderer>();
    coin->shape = hf::Shape::Cylinder;
    coin->size = {0.9f, 0.15f, 0.9f};
    coin->color = kGold;
    coin->icon = "coin";
    go->transform().SetLocalRotation(hf::Quat::AngleAxis(90, hf::Vec3::Right()));
    auto* spin = go->AddComponent<Rotator>();
    spin->axis = {0, 0, 1};
    spin->speed = 120;
    auto* box = go->AddComponent<hf::BoxCollider>();
    box->size = {1.4f, 1.4f, 1.4f};
    auto* collector = go->AddComponent<StructureCollector>();
    hf::Ref<StructureCollector> ref(collector);
    go->AddComponent<TapTarget>()->onTap.Connect([ref] {
        if (StructureCollector* c = ref.get()) c->OnClicked();
    });
    go->SetActive(false);
    return collector;
}

/// What a completed structure reveals: a sign of life that fits its shape.
void Extras(hf::GameObject* root, const StructureDef& def, float block, float height,
            std::vector<hf::Ref<hf::GameObject>>& out) {
    hf::GameObject* extras = hf::GameObject::Create("Finished", root);
    const float halfW = float(def.width) * block * 0.5f, halfD = float(def.depth) * block * 0.5f;
    switch (def.shape) {
        case StructureShape::House:
        case StructureShape::Tower: {
            Solid(extras, "FlagPole", hf::Shape::Cylinder, {0, height + 0.6f, 0}, {0.06f, 1.2f, 0.06f},
                  hf::Color::Rgb(0x6B4A2B));
            Solid(extras, "Flag", hf::Shape::Box, {0.25f, height + 1.0f, 0}, {0.5f, 0.3f, 0.03f}, def.roof);
            break;
        }
        case StructureShape::Mill: {
            hf::GameObject* hub = hf::GameObject::Create("Sails", extras);
            hub->transform().SetLocalPosition({0, height * 0.8f, -halfD - 0.15f});
            auto* spin = hub->AddComponent<Rotator>();
            spin->axis = {0, 0, 1};
            spin->speed = 45;
            const float arm = std::max(1.2f, halfW * 1.6f);
            Solid(hub, "SailA", hf::Shape::Box, {}, {arm * 2, 0.22f, 0.05f}, hf::Color::Rgb(0xF7F1E3));
            Solid(hub, "SailB", hf::Shape::Box, {}, {0.22f, arm * 2, 0.05f}, hf::Color::Rgb(0xF7F1E3));
            Solid(hub, "Axle", hf::Shape::Cylinder, {}, {0.2f, 0.2f, 0.2f}, def.trim);
            break;
        }
        case StructureShape::Bridge:
            for (int side : {-1, 1}) {
                Solid(extras, side < 0 ? "LampWest" : "LampEast", hf::Shape::Sphere,
                      {float(side) * halfW, height + 0.3f, -halfD}, {0.3f, 0.3f, 0.3f}, hf::Color::Rgb(0xFFE08A));
            }
            break;
        case StructureShape::Well:
            Solid(extras, "WellWater", hf::Shape::Box, {0, block * 0.6f, 0},
                  {float(def.width - 2) * block, 0.05f, float(def.width - 2) * block}, kWater);
            Solid(extras, "Bucket", hf::Shape::Cylinder, {0, block * 2.2f, 0}, {0.25f, 0.25f, 0.25f},
                  hf::Color::Rgb(0x8B5A2B));
            break;
    }
    extras->SetActive(false);
    out.push_back(extras);
}

Structure* BuildStructure(hf::GameObject* village, const VillageDef& v, const StructureDef& def, float block) {
    hf::GameObject* root = hf::GameObject::Create(v.name + "_" + def.name, village);
    root->transform().SetLocalPosition({def.at.x, 0, def.at.y});
    root->transform().SetLocalRotation(hf::Quat::AngleAxis(def.facing, hf::Vec3::Up()));
    auto* structure = root->AddComponent<Structure>();
    float top = 0;
    int index = 0;
    for (const BlockSpec& spec : ShapeBlocks(def)) {
        hf::GameObject* go = hf::GameObject::Create("Block" + std::to_string(index++), root);
        go->transform().SetLocalPosition({spec.cell.x * block, (spec.cell.y + 0.5f) * block, spec.cell.z * block});
        auto* look = go->AddComponent<hf::ShapeRenderer>();
        look->shape = hf::Shape::Box;
        look->size = {block * kBlockFill, block * kBlockFill, block * kBlockFill};
        look->color = spec.color;
        structure->blocks.push_back(go);
        top = std::max(top, (spec.cell.y + 1) * block);
    }
    structure->resourceDisplay = RemainingLabel(root, top);
    structure->collector = Collector(root, v.name + "_" + def.name, top);
    Extras(root, def, block, top, structure->objectsToActivate);
    // Saved under the names of the data, so that reordering the scene keeps the progress.
    root->AddComponent<SaveStructure>()->saveId = "Village/" + v.name + "/" + def.name;
    return structure;
}

/// Paths, trees and a pond around the structures: the ground stays the same whatever is built.
void Grounds(hf::GameObject* village, const VillageDef& v, int index) {
    Solid(village, "Ground", hf::Shape::Plane, {}, {kGroundSize.x, 1, kGroundSize.y}, v.ground);
    Solid(village, "MainPath", hf::Shape::Plane, {0, 0.01f, 0}, {1.4f, 1, kGroundSize.y}, kPath);
    Solid(village, "CrossPath", hf::Shape::Plane, {0, 0.01f, 2}, {kGroundSize.x, 1, 1.2f}, kPath);
    const hf::Vec3 trees[] = {{-7.5f, 0, 10}, {7.2f, 0, 9.5f}, {-7.8f, 0, -2}, {7.6f, 0, -3.5f}, {-6.5f, 0, -9}, {6.8f, 0, -9.5f}};
    for (int i = 0; i < int(std::size(trees)); ++i) {
        hf::GameObject* tree = hf::GameObject::Create("Tree" + std::to_string(i), village);
        hf::Vec3 at = trees[i];
        if (index % 2) at.x = -at.x;
        tree->transform().SetLocalPosition(at);
        const float s = 0.9f + 0.12f * float((i + index) % 3);
        tree->transform().SetLocalScale({s, s, s});
        Solid(tree, "Trunk", hf::Shape::Cylinder, {0, 0.4f, 0}, {0.25f, 0.8f, 0.25f}, hf::Color::Rgb(0x8B5A2B));
        Solid(tree, "Leaves", hf::Shape::Sphere, {0, 1.15f, 0}, {1.1f, 1.1f, 1.1f}, hf::Color::Rgb(0x3E9B47));
    }
}

}  // namespace

VillageWorld BuildVillageWorld(const VillagePlan& plan) {
    VillageWorld world;
    Cameras();
    hf::GameObject::Create("TapInput")->AddComponent<TapInput>();
    auto* offline = hf::GameObject::Create("OfflineEarning")->AddComponent<OfflineEarning>();
    offline->minNeededOfflineHours = plan.minNeededOfflineHours;
    offline->maxOfflineHours = plan.maxOfflineHours;
    hf::GameObject* villages = hf::GameObject::Create("Villages");
    auto* builder = villages->AddComponent<Builder>();
    world.builder = builder;
    for (size_t i = 0; i < plan.villages.size(); ++i) {
        const VillageDef& v = plan.villages[i];
        hf::GameObject* root = hf::GameObject::Create("Village_" + v.name, villages);
        root->transform().SetLocalPosition({float(i) * kVillageSpacing, 0, 0});
        Grounds(root, v, int(i));
        auto* village = root->AddComponent<Village>();
        for (const StructureDef& def : v.structures)
            village->structures.push_back(BuildStructure(root, v, def, plan.blockSize));
        builder->villages.push_back(village);
        hf::GameObject* anchor = hf::GameObject::Create("Anchor_" + v.name, root);
        anchor->transform().SetLocalPosition({0, 0, 1.5f});
        world.anchors.push_back(anchor);
    }
    return world;
}

}  // namespace content
