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

UIFrame Canvas::rootFrame() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        float s = scaleFactor();
        Vec2 screen = engine().input().screenSize();
        return {{}, {s, s}, {0, 0, screen.x / s, screen.y / s}};
    }
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    Vec2 size = rt->sizeDelta;
    return {{}, {1, 1}, {-size.x * rt->pivot.x, -size.y * rt->pivot.y, size.x, size.y}};
}

int Canvas::effectiveSortingOrder() const {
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
