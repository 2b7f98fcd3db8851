#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIEvents.h"

namespace hf {

Canvas* Canvas::parentCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* up = root->parentCanvas()) root = up;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    while (const Canvas* up = root->parentCanvas()) root = up;
    if (root->renderMode != RenderMode::ScreenSpaceOverlay) return 1;
    auto* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    return scaler->ScaleFactorFor(engine().input().screenSize());
}

namespace {
UIFrame ScreenFrame(float scale, Vec2 screen) {
    return {{}, {scale, scale}, {0, 0, screen.x / scale, screen.y / scale}};
}
}  // namespace

UIFrame Canvas::rootFrame() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return ScreenFrame(scaleFactor(), engine().input().screenSize());
    return RootFrameWith(nullptr, GetComponent<RectTransform>());
}

UIFrame Canvas::RootFrameWith(const CanvasScaler* scaler, const RectTransform* rt) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        const Vec2 screen = engine().input().screenSize();
        return ScreenFrame(scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1, screen);
    }
    if (!rt) return {};
    Vec2 size = rt->sizeDelta;
    return {{}, {1, 1}, {-size.x * rt->pivot.x, -size.y * rt->pivot.y, size.x, size.y}};
}

int Canvas::effectiveSortingOrder() const {
    // The walk ends at the root at the latest, since a root sorts on its own, so c never becomes
    // null.
    const Canvas* c = this;
    while (!c->sortsOnItsOwn()) c = c->parentCanvas();
    return c->sortingOrder;
}

void Canvas::OnEnable() {
    engine().ui().Register(*this);
}

void Canvas::OnDisable() {
    engine().ui().Unregister(*this);
}

}  // namespace hf
