/*
 * On each back press, walks the UI draw list from the last drawn item to find the panel on top,
 * then emits the click of its close button. The signal is connected only while the component is
 * enabled.
 */
#include "game/ui/BackButton.h"

#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEvents.h"

namespace {

bool IsCloseButton(const hf::Button& button) {
    const std::string_view name = button.gameObject().name();
    return name.size() >= 5 && name.substr(name.size() - 5) == "Close" && button.isActiveAndEnabled() &&
           button.IsInteractable();
}

}  // namespace

void BackButton::OnEnable() { connection_ = engine().input().back.Connect(hf::IfAlive(this, &BackButton::OnBack)); }

void BackButton::OnDisable() {
    engine().input().back.Disconnect(connection_);
    connection_ = 0;
}

void BackButton::OnBack() {
    // The panel on top is the last drawn canvas whose backdrop covers the screen and takes the touch.
    std::vector<hf::UIDrawItem> items;
    engine().ui().CollectDrawList(items);
    const hf::Vec2 screen = engine().input().screenSize();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts || it->alpha <= 0.01f || !it->canvas) continue;
        // A backdrop must cover 90% of the screen area: 1,866,240 of 2,073,600 square pixels at
        // 1080 by 1920.
        if (it->rect.width * it->rect.height < 0.9f * screen.x * screen.y) continue;
        hf::Canvas* panel = it->canvas->rootCanvas();
        if (!panel || panel->renderMode == hf::RenderMode::WorldSpace) continue;
        for (hf::Button* button : panel->gameObject().GetComponentsInChildren<hf::Button>())
            if (IsCloseButton(*button)) {
                button->onClick.Emit();
                return;
            }
        // The search ends at the topmost panel even without a close button, so a press never
        // reaches a panel beneath it.
        return;
    }
}
