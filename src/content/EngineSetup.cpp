/*
 * Names the collision layers and wires the pointer into the world. The pointer first gets its
 * camera viewport, then a function that turns a pointer ray into the game object it strikes.
 */
#include "content/EngineSetup.h"

#include "platform/camera/CameraViewport.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace content {

void DefineLayers() {
    hf::Layers::Define(layer::kPlaceable, "Placeable");
    hf::Layers::Define(layer::kStickman, "Stickman");
    hf::Layers::Define(layer::kSlot, "Slot");
    hf::Layers::Define(layer::kBase, "Base");
    hf::Layers::Define(layer::kPlatform, "Platform");
    hf::Layers::Define(layer::kGround, "Ground");
    hf::Layers::Define(layer::kPlayer, "Player");
    hf::Layers::Define(layer::kEnemy, "Enemy");
    hf::Layers::Define(layer::kEnemyBase, "EnemyBase");
}

void ConfigureEngine(hf::Engine& engine) {
    DefineLayers();
    engine.input().SetViewport(std::make_unique<hf::CameraViewport>());
    // The caller's mask limits which layers can be hit, at any distance. A miss gives null, so the
    // caller must check before using the object.
    engine.input().drag().SetWorldRaycast([](const hf::PointerRay& ray, uint32_t mask) -> hf::GameObject* {
        hf::RaycastHit hit = hf::Physics::Raycast(hf::Ray{ray.origin, ray.direction}, hf::Physics::kInfinity,
                                                  hf::LayerMask{mask});
        return hit ? &hit.collider->gameObject() : nullptr;
    });
}

}  // namespace content
