/*
 * Combines the canvas groups from the top of the hierarchy down to one object. Resolve recurses to
 * the parent first, then Apply folds in the object's own groups, so alphas of 0.5 above and 0.5
 * here give 0.25.
 */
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

GroupState CanvasGroup::Apply(GroupState parent, const GameObject& go) {
    GroupState s = parent;
    for (auto& c : go.components()) {
        auto* g = ComponentCast<const CanvasGroup>(c.get());
        if (!g || !g->isActiveAndEnabled()) continue;
        // This also drops what earlier groups on the same object contributed, so component order
        // matters.
        if (g->ignoreParentGroups) s = {};
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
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
