#pragma once
// Strips the colliders from a hierarchy (a model kept for show only).
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class ColliderRemover : public hf::Component {
public:
    /// Destroys every collider of every object below `parent` (not of `parent` itself), depth first.
    static void RemoveColliders(hf::Transform& parent);
};
