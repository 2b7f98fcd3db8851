/*
 * Turns a village plan into the scene: cameras, tap input, offline earnings and, side by side
 * along x, a root for each village with its grounds and structures. A structure is laid out from
 * ShapeBlocks at the plan's block size, and its finished height then places the label, the coin
 * and the extras above it. Coins and extras are created inactive and handed to the Structure,
 * which holds them together with its blocks. The returned world carries the builder and one anchor
 * per village, and the HUD is built from these. Positions are local to the village root, except
 * the walkable areas, which are offset by the village's place in the row.
 */
#include "content/prefabs/VillageWorld.h"

#include <algorithm>
#include <array>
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
#include "game/village/Lantern.h"
#include "game/village/MCFence.h"
#include "game/village/VillagePeople.h"
#include "game/village/WalkableGround.h"
#include "game/village/WaterBlock.h"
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
#include "platform/ui/RawImage.h"

namespace content {
namespace {

using ZarnokGame::CameraSystem::CameraObject;
using ZarnokGame::EventSystem::EventName;

constexpr hf::Color kSky = hf::Color::Rgb(0x8FD3F4);
constexpr hf::Color kPath = hf::Color::Rgb(0xE8C98F);
constexpr hf::Color kWater = hf::Color::Rgb(0x4FA9E0);
constexpr hf::Color kGold = hf::Color::Rgb(0xFFC83D);
constexpr hf::Color kPlot = hf::Color::Rgb(0xB08A5A);
// x runs across the village and y along the world's z axis, so the ground reaches from -9 to 9 and
// from -13 at the front to 13 at the back.
constexpr hf::Vec2 kGroundSize{18, 26};
// Where the village view stands from the village's anchor: the whole village in a portrait frame.
constexpr hf::Vec3 kMainOffset{0, 27, -23};
// Blocks are drawn a little smaller than their cell so that each one reads on its own.
constexpr float kBlockFill = 0.94f;

// Places one coloured shape under `parent`, at a position local to it. The renderer is returned so
// that a caller can reach its game object, as the fence does for its rails.
hf::ShapeRenderer* Solid(hf::GameObject* parent, const std::string& name, hf::Shape shape, hf::Vec3 position,
                         hf::Vec3 size, hf::Color color) {
    hf::GameObject* go = hf::GameObject::Create(name, parent);
    go->transform().SetLocalPosition(position);
    auto* look = go->AddComponent<hf::ShapeRenderer>();
    look->shape = shape;
    look->size = size;
    look->color = color;
    // Planes lie flat as ground, paths, plots and water, so they cast no shadow.
    look->castShadow = shape != hf::Shape::Plane;
    return look;
}

// Makes a view in two layers: the CameraObject on the outer object and the virtual camera on a rig
// below it. A view that starts off has only its rig switched off, so the object holding the event
// names stays active.
void View(const char* name, int priority, bool startActive, hf::Vec3 offset, float damping,
          std::vector<EventName<>> show, std::vector<EventName<>> hide) {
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
    // This is the same point as the first village's anchor, which stands 1.5 units behind the
    // centre of its ground.
    go->transform().LookAt({0, 0, 1.5f});
    auto* camera = go->AddComponent<hf::Camera>();
    camera->fieldOfView = 42;
    camera->backgroundColor = kSky;
    go->AddComponent<hf::CameraBrain>()->blendTime = 0.6f;
    // The builder's focus switches the village view off; leaving construction brings it back.
    View("Main", 10, true, kMainOffset, 0.35f, {Events::OnConstructionExit}, {});
    // Nearer than the village view and higher in priority. It comes and goes with the same two
    // events as the construction screen, so camera and interface change together.
    View("Construction", 20, false, {0, 22, -19}, 0.35f, {Events::OnConstructionOpen},
         {Events::OnConstructionExit});
    // The closest view, with the highest priority of the three. It lists no events, so neither of
    // the construction events switches it.
    View("Focus", 30, false, {0, 9, -10}, 0.3f, {}, {});
}

/// The count of blocks still to place, floating over the structure and facing the camera.
ResourceDisplay3D* RemainingLabel(hf::GameObject* structure, float height) {
    hf::GameObject* holder = hf::GameObject::Create("Remaining", structure);
    // `height` is the top of the finished structure, so the label floats 1.2 units above it from
    // the first block on.
    holder->transform().SetLocalPosition({0, height + 1.2f, 0});
    holder->AddComponent<LookAtCamera>();
    hf::GameObject* label = hf::GameObject::Create("Label", holder);
    // Scales canvas units down to the world: 260 by 110 units become a plate of about 1.56 by 0.66
    // world units.
    label->transform().SetLocalScale({0.006f, 0.006f, 0.006f});
    label->AddComponent<hf::Canvas>()->renderMode = hf::RenderMode::WorldSpace;
    label->AddComponent<hf::RectTransform>()->sizeDelta = {260, 110};
    ui::AddImage(ui::Fill("Back", label), {0, 0, 0, 0.55f}, "pill");
    hf::GameObject* icon = ui::Element("Icon", label, {0, 0.5f}, {0.5f, 0.5f}, {60, 0}, {80, 80});
    ui::AddImage(icon, hf::Color::White(), "icon:brick");
    hf::GameObject* count = ui::Element("Count", label, {0.5f, 0.5f}, {0.5f, 0.5f}, {35, 0}, {170, 100});
    auto* text = ui::AddText(count, "0", 64, hf::TextAnchor::MiddleCenter, hf::Color::White());
    // Goes on the holder, which turns to the camera, and not on the canvas below it.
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
    // The cylinder is thin along y, so it would lie flat like a plate. The quarter turn about x
    // below stands it on its rim.
    coin->size = {0.9f, 0.15f, 0.9f};
    coin->color = kGold;
    coin->icon = "coin";
    go->transform().SetLocalRotation(hf::Quat::AngleAxis(90, hf::Vec3::Right()));
    auto* spin = go->AddComponent<Rotator>();
    // After that quarter turn the coin's own z axis is the vertical one, while its own y axis
    // points out of its face.
    spin->axis = {0, 0, 1};
    spin->speed = 120;
    auto* box = go->AddComponent<hf::BoxCollider>();
    // Reaches 0.25 units past the rim on each side, which makes the coin easier to hit than its
    // drawn size.
    box->size = {1.4f, 1.4f, 1.4f};
    auto* collector = go->AddComponent<StructureCollector>();
    hf::Ref<StructureCollector> ref(collector);
    go->AddComponent<TapTarget>()->onTap.Connect([ref] {
        if (StructureCollector* c = ref.get()) c->OnClicked();
    });
    // Starts hidden, since there is nothing to collect from a structure that is not built yet.
    go->SetActive(false);
    return collector;
}

/// Someone who moves in once the structure stands, and wanders the village's paths.
void Villager(hf::GameObject* parent, const std::string& home, hf::Vec3 at, hf::Color shirt) {
    // `home` is used only in the object's name; `at` is local to the group of extras, and so turns
    // with the structure.
    hf::GameObject* go = hf::GameObject::Create("Villager_" + home, parent);
    go->transform().SetLocalPosition(at);
    Solid(go, "Body", hf::Shape::Capsule, {0, 0.35f, 0}, {0.32f, 0.7f, 0.32f}, shirt);
    Solid(go, "Head", hf::Shape::Sphere, {0, 0.85f, 0}, {0.3f, 0.3f, 0.3f}, hf::Color::Rgb(0xF1C7A5));
    go->AddComponent<VillagePeople>()->roamRadius = 4;
}

/// What a completed structure reveals: a sign of life that fits its shape.
void Extras(hf::GameObject* root, const StructureDef& def, float block, float height,
            std::vector<hf::Ref<hf::GameObject>>& out) {
    // One group holds the whole reveal, so switching this single object on shows all of it.
    hf::GameObject* extras = hf::GameObject::Create("Finished", root);
    const float halfW = float(def.width) * block * 0.5f, halfD = float(def.depth) * block * 0.5f;
    switch (def.shape) {
        case StructureShape::House:
            // Stands 0.7 units out from the front wall, front being negative z. The case then
            // falls through, so a house gets the tower's flag as well as its villager.
            Villager(extras, def.name, {0, 0, -halfD - 0.7f}, def.roof);
            [[fallthrough]];
        case StructureShape::Tower: {
            Solid(extras, "FlagPole", hf::Shape::Cylinder, {0, height + 0.6f, 0}, {0.06f, 1.2f, 0.06f},
                  hf::Color::Rgb(0x6B4A2B));
            Solid(extras, "Flag", hf::Shape::Box, {0.25f, height + 1.0f, 0}, {0.5f, 0.3f, 0.03f}, def.roof);
            break;
        }
        case StructureShape::Mill: {
            hf::GameObject* hub = hf::GameObject::Create("Sails", extras);
            // The hub sits at four fifths of the height, just in front of the wall, and the sails
            // are its children so that they turn about it.
            hub->transform().SetLocalPosition({0, height * 0.8f, -halfD - 0.15f});
            auto* spin = hub->AddComponent<Rotator>();
            spin->axis = {0, 0, 1};
            spin->speed = 45;
            // Sails grow with the mill but keep a least length. Width 4 at block size 0.5 gives
            // halfW = 1 and an arm of 1.6, so a sail 3.2 long; width 2 would give 0.8 and is
            // raised to 1.2.
            const float arm = std::max(1.2f, halfW * 1.6f);
            Solid(hub, "SailA", hf::Shape::Box, {}, {arm * 2, 0.22f, 0.05f}, hf::Color::Rgb(0xF7F1E3));
            Solid(hub, "SailB", hf::Shape::Box, {}, {0.22f, arm * 2, 0.05f}, hf::Color::Rgb(0xF7F1E3));
            Solid(hub, "Axle", hf::Shape::Cylinder, {}, {0.2f, 0.2f, 0.2f}, def.trim);
            break;
        }
        case StructureShape::Bridge:
            // One lamp at each end of the span, along the front edge of the deck.
            for (int side : {-1, 1}) {
                Solid(extras, side < 0 ? "LampWest" : "LampEast", hf::Shape::Sphere,
                      {float(side) * halfW, height + 0.3f, -halfD}, {0.3f, 0.3f, 0.3f}, hf::Color::Rgb(0xFFE08A));
            }
            break;
        case StructureShape::Well:
            Villager(extras, def.name, {halfW + 0.6f, 0, -halfD - 0.4f}, def.roof);
            // The water fills the inside of the ring: the width less one rim block on either side.
            // Width 4 at block size 0.5 gives a square of 1 unit.
            Solid(extras, "WellWater", hf::Shape::Box, {0, block * 0.6f, 0},
                  {float(def.width - 2) * block, 0.05f, float(def.width - 2) * block}, kWater);
            Solid(extras, "Bucket", hf::Shape::Cylinder, {0, block * 2.2f, 0}, {0.25f, 0.25f, 0.25f},
                  hf::Color::Rgb(0x8B5A2B));
            break;
    }
    // Handed over inactive; the caller passes the structure's objectsToActivate as `out`.
    extras->SetActive(false);
    out.push_back(extras);
}

// Builds a structure with its blocks, label, coin and extras. Names must be unique within a
// village, because the save id is made from the village's and the structure's names, and two equal
// ids would share one record.
Structure* BuildStructure(hf::GameObject* village, const VillageDef& v, const StructureDef& def, float block) {
    hf::GameObject* root = hf::GameObject::Create(v.name + "_" + def.name, village);
    root->transform().SetLocalPosition({def.at.x, 0, def.at.y});
    root->transform().SetLocalRotation(hf::Quat::AngleAxis(def.facing, hf::Vec3::Up()));
    auto* structure = root->AddComponent<Structure>();
    // The plot shows where the structure will stand before its first block lands.
    const float across = float(def.width + 1) * block;
    // Towers and wells are built square from their width and ignore the depth, so their plot has
    // to do the same. The extra block leaves a margin of half a block on each side.
    const float deep = float((def.shape == StructureShape::Tower || def.shape == StructureShape::Well ? def.width : def.depth) + 1) * block;
    Solid(root, "Plot", hf::Shape::Plane, {0, 0.015f, 0}, {across, 1, deep}, kPlot);
    float top = 0;
    int index = 0;
    // The blocks arrive in laying order, so both the numbering and structure->blocks run from the
    // ground up.
    for (const BlockSpec& spec : ShapeBlocks(def)) {
        hf::GameObject* go = hf::GameObject::Create("Block" + std::to_string(index++), root);
        // Cells count from the ground course, and half a block is added because a box is placed by
        // its centre: course 0 then rests on the ground instead of sinking halfway into it.
        go->transform().SetLocalPosition({spec.cell.x * block, (spec.cell.y + 0.5f) * block, spec.cell.z * block});
        auto* look = go->AddComponent<hf::ShapeRenderer>();
        look->shape = hf::Shape::Box;
        look->size = {block * kBlockFill, block * kBlockFill, block * kBlockFill};
        look->color = spec.color;
        structure->blocks.push_back(go);
        // Keeps the upper face of the highest block: course 5 at block size 0.5 ends at 3. The
        // label, coin and extras below depend on the final value, so they come after the loop.
        top = std::max(top, (spec.cell.y + 1) * block);
    }
    structure->resourceDisplay = RemainingLabel(root, top);
    structure->collector = Collector(root, v.name + "_" + def.name, top);
    Extras(root, def, block, top, structure->objectsToActivate);
    // Saved under the names of the data, so that reordering the scene keeps the progress.
    root->AddComponent<SaveStructure>()->saveId = "Village/" + v.name + "/" + def.name;
    return structure;
}

/// A surface of water whose ripples drift sideways.
void Water(hf::GameObject* village, int index, const VillageDef::Water& w) {
    hf::GameObject* go = hf::GameObject::Create("Water" + std::to_string(index), village);
    // Flat layers are kept at slightly different heights so that they do not flicker into each
    // other: ground at 0, paths at 0.01, plots at 0.015, water at 0.02 and its ripples at 0.03.
    go->transform().SetLocalPosition({w.at.x, 0.02f, w.at.y});
    Solid(go, "Bed", hf::Shape::Plane, {}, {w.size.x, 1, w.size.y}, kWater);
    hf::GameObject* surface = hf::GameObject::Create("Surface", go);
    surface->transform().SetLocalPosition({0, 0.01f, 0});
    // A canvas stands upright by default, so it is laid flat over the bed.
    surface->transform().SetLocalRotation(hf::Quat::AngleAxis(90, hf::Vec3::Right()));
    constexpr float kUnits = 100;  // canvas units per world unit
    // Undoes the factor used for sizeDelta, so a pool 6 units wide has a canvas of 600 units and
    // still measures 6 in the world.
    surface->transform().SetLocalScale({1 / kUnits, 1 / kUnits, 1 / kUnits});
    surface->AddComponent<hf::RectTransform>()->sizeDelta = {w.size.x * kUnits, w.size.y * kUnits};
    surface->AddComponent<hf::Canvas>()->renderMode = hf::RenderMode::WorldSpace;
    auto* ripples = surface->AddComponent<hf::RawImage>();
    ripples->texture = "stripes";
    ripples->color = {1, 1, 1, 0.18f};
    // Leaves the water out of touch tests, so it does not take taps meant for something else.
    ripples->raycastTarget = false;
    // Repeats the texture once every two world units, so the stripes keep their size on pools of
    // any size: a width of 6 shows three repeats.
    ripples->uvRect = {0, 0, w.size.x / 2, w.size.y / 2};
    go->AddComponent<WaterBlock>()->waterRenderer = ripples;
}

/// A lamp on a post by the path, its lantern swinging from an arm.
void Lamp(hf::GameObject* village, int index, hf::Vec3 at) {
    hf::GameObject* post = hf::GameObject::Create("LampPost" + std::to_string(index), village);
    post->transform().SetLocalPosition(at);
    Solid(post, "Pole", hf::Shape::Cylinder, {0, 0.9f, 0}, {0.1f, 1.8f, 0.1f}, hf::Color::Rgb(0x4A3B2C));
    Solid(post, "Arm", hf::Shape::Box, {0.25f, 1.75f, 0}, {0.5f, 0.06f, 0.06f}, hf::Color::Rgb(0x4A3B2C));
    hf::GameObject* pivot = hf::GameObject::Create("Lantern", post);
    // Placed at the end of the arm, with cord and light hanging below it, so that turning this
    // object swings them from their upper end.
    pivot->transform().SetLocalPosition({0.45f, 1.72f, 0});
    Solid(pivot, "Cord", hf::Shape::Cylinder, {0, -0.1f, 0}, {0.02f, 0.2f, 0.02f}, hf::Color::Rgb(0x2B2B2B));
    Solid(pivot, "Light", hf::Shape::Box, {0, -0.3f, 0}, {0.22f, 0.26f, 0.22f}, hf::Color::Rgb(0xFFD86B));
    auto* lantern = post->AddComponent<Lantern>();
    lantern->lantern = pivot;
    // Even and odd lamps get mirrored ranges, -14 to 10 and -10 to 14, so that two lamps do not
    // swing alike.
    lantern->min = index % 2 ? -10.0f : -14.0f;
    lantern->max = index % 2 ? 14.0f : 10.0f;
}

/// A fence along the back and the sides of the ground: posts a step apart, each railed to its
/// neighbours along the line.
void Fence(hf::GameObject* village) {
    constexpr float kStep = 1.5f;
    constexpr hf::Color kWood = hf::Color::Rgb(0x9C6B3F);
    const float halfX = kGroundSize.x * 0.5f - 0.4f, halfZ = kGroundSize.y * 0.5f - 0.4f;
    std::vector<hf::Vec3> posts;
    std::vector<std::array<bool, 4>> rails;  // east, west, north, south
    // Rounds down to whole steps: 17.2 / 1.5 gives 11 steps and so 12 posts along the back, and
    // 25.2 / 1.5 gives 16 more posts down each side.
    const int across = int(2 * halfX / kStep), along = int(2 * halfZ / kStep);
    for (int i = 0; i <= across; ++i) {
        posts.push_back({-halfX + float(i) * kStep, 0, halfZ});
        // The first and last posts have a neighbour on one side only, so the rail that would point
        // past the end is left out. Both also get a south rail towards the side lines.
        rails.push_back({i < across, i > 0, false, i == 0 || i == across});
    }
    // Starts at 1 because the back row already stands at step 0. The last post has no south rail,
    // which leaves the front of the village open.
    for (int side : {-1, 1})
        for (int j = 1; j <= along; ++j) {
            posts.push_back({float(side) * halfX, 0, halfZ - float(j) * kStep});
            rails.push_back({false, false, true, j < along});
        }
    for (size_t k = 0; k < posts.size(); ++k) {
        hf::GameObject* post = hf::GameObject::Create("FencePost" + std::to_string(k), village);
        post->transform().SetLocalPosition(posts[k]);
        Solid(post, "Post", hf::Shape::Box, {0, 0.35f, 0}, {0.14f, 0.7f, 0.14f}, kWood);
        auto* fence = post->AddComponent<MCFence>();
        // Each rail covers half a step, so the rails of two neighbours meet midway between their
        // posts.
        const float h = kStep * 0.5f;
        fence->east = &Solid(post, "East", hf::Shape::Box, {h * 0.5f, 0.45f, 0}, {h, 0.08f, 0.06f}, kWood)->gameObject();
        fence->west = &Solid(post, "West", hf::Shape::Box, {-h * 0.5f, 0.45f, 0}, {h, 0.08f, 0.06f}, kWood)->gameObject();
        fence->north = &Solid(post, "North", hf::Shape::Box, {0, 0.45f, h * 0.5f}, {0.06f, 0.08f, h}, kWood)->gameObject();
        fence->south = &Solid(post, "South", hf::Shape::Box, {0, 0.45f, -h * 0.5f}, {0.06f, 0.08f, h}, kWood)->gameObject();
        // All four rails are built for each post and this call picks the ones to keep, in the
        // order east, west, north, south.
        fence->SetFence(rails[k][0], rails[k][1], rails[k][2], rails[k][3]);
    }
}

/// Paths, trees, water, lamps and a fence around the structures: the ground stays the same
/// whatever is built. The paths are where villagers walk.
void Grounds(hf::GameObject* village, const VillageDef& v, int index) {
    Solid(village, "Ground", hf::Shape::Plane, {}, {kGroundSize.x, 1, kGroundSize.y}, v.ground);
    Solid(village, "MainPath", hf::Shape::Plane, {0, 0.01f, 0}, {1.4f, 1, kGroundSize.y}, kPath);
    Solid(village, "CrossPath", hf::Shape::Plane, {0, 0.01f, 2}, {kGroundSize.x, 1, 1.2f}, kPath);
    // WalkableGround works in world coordinates while the shapes here are local, so the village's
    // shift along x is added by hand. It must match the position given to the root in
    // BuildVillageWorld.
    const float x0 = float(index) * kVillageSpacing;
    auto* walkable = village->AddComponent<WalkableGround>();
    // The first area is the main path, 0.7 to each side of the middle. The second is the cross
    // path, z from 1.4 to 2.6, cut short by 1 unit at both ends to keep villagers off the fence.
    // Changing a path's size means changing its area too.
    walkable->areas = {{{x0 - 0.7f, -kGroundSize.y * 0.5f}, {x0 + 0.7f, kGroundSize.y * 0.5f}},
                       {{x0 - kGroundSize.x * 0.5f + 1, 1.4f}, {x0 + kGroundSize.x * 0.5f - 1, 2.6f}}};
    for (size_t i = 0; i < v.water.size(); ++i) Water(village, int(i), v.water[i]);
    // Both lamps stand 1.2 units from the middle, clear of the main path's edge at 0.7.
    Lamp(village, 0, {-1.2f, 0, -4.5f});
    Lamp(village, 1, {1.2f, 0, 4.2f});
    Fence(village);
    const hf::Vec3 trees[] = {{-7.5f, 0, 10}, {7.2f, 0, 9.5f}, {-7.8f, 0, -2}, {7.6f, 0, -3.5f}, {-6.5f, 0, -9}, {6.8f, 0, -9.5f}};
    for (int i = 0; i < int(std::size(trees)); ++i) {
        hf::GameObject* tree = hf::GameObject::Create("Tree" + std::to_string(i), village);
        hf::Vec3 at = trees[i];
        // Every second village has its trees mirrored, so that neighbours do not look the same.
        if (index % 2) at.x = -at.x;
        tree->transform().SetLocalPosition(at);
        // Gives three sizes, 0.9, 1.02 and 1.14, shifted by the village: tree 1 in village 1 has
        // (1 + 1) % 3 = 2 and so 1.14.
        const float s = 0.9f + 0.12f * float((i + index) % 3);
        tree->transform().SetLocalScale({s, s, s});
        Solid(tree, "Trunk", hf::Shape::Cylinder, {0, 0.4f, 0}, {0.25f, 0.8f, 0.25f}, hf::Color::Rgb(0x8B5A2B));
        Solid(tree, "Leaves", hf::Shape::Sphere, {0, 1.15f, 0}, {1.1f, 1.1f, 1.1f}, hf::Color::Rgb(0x3E9B47));
    }
}

}  // namespace

// Builds the scene in the plan's order. The order matters, as builder->villages, world.anchors and
// the spacing along x share the same index.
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
        // Village 0 stands at the origin, where the main camera starts, and each next one is a
        // full spacing to its right.
        root->transform().SetLocalPosition({float(i) * kVillageSpacing, 0, 0});
        Grounds(root, v, int(i));
        auto* village = root->AddComponent<Village>();
        for (const StructureDef& def : v.structures)
            village->structures.push_back(BuildStructure(root, v, def, plan.blockSize));
        builder->villages.push_back(village);
        hf::GameObject* anchor = hf::GameObject::Create("Anchor_" + v.name, root);
        // The displayer gets these anchors through the HUD. The offset puts the point slightly
        // behind the centre of the ground, as in the camera's first aim.
        anchor->transform().SetLocalPosition({0, 0, 1.5f});
        world.anchors.push_back(anchor);
    }
    return world;
}

}  // namespace content
