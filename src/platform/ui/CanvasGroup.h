#pragma once
#include "platform/core/Component.h"

namespace hf {

/// The combined effect of the canvas groups over an element.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Fades and gates everything below its object. Nested groups combine: alphas multiply,
/// interactable and blocksRaycasts must hold in all of them, up to a group that ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1;             ///< 0..1
    bool interactable = true;    ///< false: buttons, sliders and fields below do not react
    bool blocksRaycasts = true;  ///< false: the pointer passes through the graphics below
    bool ignoreParentGroups = false;

    /// `above` combined with this group; `above` unchanged while the group is disabled.
    GroupState Under(GroupState above) const;
    /// `parent` (the state above `go`) combined with the enabled groups on `go` itself.
    static GroupState Apply(GroupState parent, const GameObject& go);
    /// The state at `go`: every enabled group on it and above it.
    static GroupState Resolve(const GameObject& go);
};

}  // namespace hf
