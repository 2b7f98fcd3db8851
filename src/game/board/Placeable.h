#pragma once
// An object of the merge board that the finger can drag between slots (every egg has one).
//
// Touch set-up, when the object is created: the object's Draggable glides back to its recorded
// point with damping 50, drags on the horizontal plane y = 0.5, and its drop query leaves out the
// layers "Placeable" and "Stickman" (so eggs and creatures are never drop targets); its pick-up and
// release reach OnSelect and OnDeselect.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/input/DropHandler.h"

namespace hf {
class Draggable;
class Transform;
}  // namespace hf

class Slot;

class Placeable : public hf::Component {
public:
    static constexpr float kSnapBackDamping = 50;
    static constexpr float kDragHeight = 0.5f;

    /// Set in the template. For eggs, the index of the egg in the spawner's price list.
    int level = 0;
    /// The slot the object was last placed in; empty until first placed. Replaced when the object
    /// goes into another slot, never cleared.
    hf::Ref<Slot> slot;
    /// Feedback hooks: the finger picked the object up / let it go.
    hf::Signal<> OnSelected;
    hf::Signal<> OnDeselected;

    /// Leaves the current slot (if this object is its occupant) and, unless `newSlot` is empty,
    /// moves into `newSlot`: parented to its anchor, placed there, recorded as its occupant.
    void SetSlot(Slot* newSlot);
    /// Moves the object to `world` and records it as the point the object glides back to.
    void SetPosition(hf::Vec3 world);
    void SetPosition(const hf::Transform& anchor);

    void OnSelect();
    void OnDeselect();

    /// The object's Draggable (the snap-back), or nullptr.
    hf::Draggable* snapBack();

    void Awake() override;
    void OnDestroy() override;

private:
    void SetUpTouch();

    hf::Ref<hf::Draggable> snapBack_;
    int selectedConnection_ = 0;
    int releasedConnection_ = 0;
    bool touchSetUp_ = false;
};
