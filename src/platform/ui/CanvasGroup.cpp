#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace hf {

namespace {
bool IgnoresParents(const GameObject& go) {
    for (auto& c : go.components())
        if (auto* g = ComponentCast<const CanvasGroup>(c.get());
            g && g->isActiveAndEnabled() && g->ignoreParentGroups)
            return true;
    return false;
}
}  // namespace

GroupState CanvasGroup::Under(GroupState above) const {
    if (!isActiveAndEnabled()) return above;
    GroupState s = ignoreParentGroups ? GroupState{} : above;
    s.alpha *= alpha;
    s.interactable = s.interactable && interactable;
    s.blocksRaycasts = s.blocksRaycasts && blocksRaycasts;
    return s;
}

GroupState CanvasGroup::Apply(GroupState parent, const GameObject& go) {
    GroupState s = parent;
    for (auto& c : go.components())
        if (auto* g = ComponentCast<const CanvasGroup>(c.get())) s = g->Under(s);
    return s;
}

GroupState CanvasGroup::Resolve(const GameObject& go) {
    Transform* parent = go.transform().parent();
    // A group that ignores its parents would reset the state anyway, so the walk above it is
    // skipped.
    GroupState above = (parent && !IgnoresParents(go)) ? Resolve(parent->gameObject()) : GroupState{};
    return Apply(above, go);
}

}  // namespace hf
