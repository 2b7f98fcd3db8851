#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Object.h"
#include "platform/input/PointerReceiver.h"
#include "platform/input/Viewport.h"

namespace hf {

class Draggable;
class GameObject;
class Input;

/// The world's share of the pointer: picks up the draggable under a press that the UI did not
/// take, moves it on its drag plane while the pointer moves, and drops it on release.
///
/// On release, in this order: the drop query under the finger with the draggable's `dropMask`
/// (a hit inside the dragged object's own hierarchy counts as no target); the draggable stops being
/// held (its snap-back applies from its next Update); the DropHandlers of the target (on the nearest
/// object from the hit upwards that has an enabled one, in component order); the draggable's
/// OnReleased listeners.
class DragController final : public PointerReceiver {
public:
    /// The first object whose collider the ray hits among the layers of `layerMask` (bit i is
    /// layer i), or nullptr. Content wires it to the physics raycast.
    using WorldRaycast = std::function<GameObject*(const PointerRay& ray, uint32_t layerMask)>;

    explicit DragController(Input& input) : input_(input) {}

    void SetWorldRaycast(WorldRaycast raycast) { raycast_ = std::move(raycast); }
    /// Layers a press can pick draggables from.
    uint32_t pickMask = ~0u;
    /// The draggable being dragged, or nullptr.
    Draggable* held() const;
    GameObject* PressedObject() const override;

    bool OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e, bool owner) override;
    void OnPointerUp(const PointerEvent& e, bool owner) override;

private:
    Draggable* LiveHeld();

    Input& input_;
    WorldRaycast raycast_;
    Ref<Draggable> held_;
};

}  // namespace hf
