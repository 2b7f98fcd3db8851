/*
 * Turns anchors, pivots and sizes into rectangles. FrameOf climbs to the root canvas and lays each
 * object out in its parent's frame on the way back down; ScreenRectOf maps the last frame to
 * pixels. A frame keeps its scale apart from its local rectangle, so sizes stay in canvas units
 * until mapped.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace hf {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vec2 ScaleOf(const GameObject& go) {
    Vec3 s = go.transform().localScale();
    return {s.x, s.y};
}
}  // namespace

Rect UIFrame::Outer() const {
    Vec2 a = Map(local.min()), b = Map(local.max());
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Rect RectTransform::Layout(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                           Vec2 anchoredPosition, Vec2 sizeDelta) {
    Vec2 lo = parent.min() + Mul(parent.size(), anchorMin);
    Vec2 hi = parent.min() + Mul(parent.size(), anchorMax);
    // In a parent 400 wide, anchors 0 and 1 with sizeDelta -20 give 380; with equal anchors the
    // span is 0 and sizeDelta is the whole size.
    Vec2 size = (hi - lo) + sizeDelta;
    // With that parent starting at 0, pivot 0.5 and no offset, the pivot lands at 200 and the left
    // edge at 200 - 190 = 10.
    Vec2 pivotAt = lo + Mul(hi - lo, pivot) + anchoredPosition;
    Vec2 min = pivotAt - Mul(size, pivot);
    return {min.x, min.y, size.x, size.y};
}

UIFrame RectTransform::ChildFrame(const UIFrame& parent, const RectTransform* child, Vec2 childScale) {
    // With no pivot of its own, the child scales around the parent's origin.
    if (!child) return {parent.origin, Mul(parent.scale, childScale), parent.local};
    Rect r = Layout(parent.local, child->anchorMin, child->anchorMax, child->pivot, child->anchoredPosition,
                    child->sizeDelta);
    // Layout answers in the parent's space, so the pivot is mapped through the parent's frame and
    // becomes the child's origin; the child's own scale does not move it.
    Vec2 pivotAt = r.min() + Mul(r.size(), child->pivot);
    Vec2 size = r.size();
    return {parent.Map(pivotAt),
            Mul(parent.scale, childScale),
            {-size.x * child->pivot.x, -size.y * child->pivot.y, size.x, size.y}};
}

UIFrame RectTransform::FrameOf(const GameObject& go) {
    // A nested canvas fails this test and is laid out like any other child.
    if (auto* canvas = go.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->rootFrame();
    Transform* parent = go.transform().parent();
    if (!parent) return {};
    return ChildFrame(FrameOf(parent->gameObject()), go.GetComponent<RectTransform>(), ScaleOf(go));
}

Rect RectTransform::ScreenRectOf(const GameObject& go) {
    // Overwritten at each canvas on the way up, so it ends as the outermost one, whose mode
    // decides.
    const Canvas* root = nullptr;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    if (!root || root->renderMode != RenderMode::ScreenSpaceOverlay) return {};
    return FrameOf(go).Outer();
}

}  // namespace hf
