#pragma once
#include "platform/core/Math.h"

namespace hf {

class GameObject;

/// What lies under the finger when a draggable is released.
struct DropResult {
    GameObject* target = nullptr;  ///< hit by the drop query, or nullptr; valid during the callback
    Vec2 screenPosition;           ///< pixels, bottom-left origin
};

/// Implemented by components of drop targets (a board slot, a base): told when a draggable is
/// released over their object or one of its children.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(GameObject& dropped, const DropResult& result) = 0;
};

}  // namespace hf
