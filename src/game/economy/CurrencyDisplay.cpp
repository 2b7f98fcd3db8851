/*
 * Shared machinery of the currency counters: it writes the compact amount, replays an icon pulse
 * and lifts the canvas for a limited time. Start resolves the canvas and builds the pulse that
 * Pulse later restarts, so a derived class that overrides Start has to call this one. The lift
 * keeps the canvas's own order in restoreOrder_ until the delayed call puts it back.
 */
#include "game/economy/CurrencyDisplay.h"

#include "game/economy/AmountText.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

std::string CurrencyDisplay::Evaluate(float number, bool) {
    return CompactAmountText(number);
}

void CurrencyDisplay::Start() {
    if (!parentCanvas) parentCanvas = gameObject().GetComponentInParent<hf::Canvas>();
    if (hf::Image* image = icon()) {
        hf::Transform* t = &image->transform();
        auto get = [t] { return t->localScale(); };
        auto set = [t](hf::Vec3 s) { t->SetLocalScale(s); };
        auto& tweens = engine().tweens();
        seq = tweens.NewSequence()
                  .Append(tweens.To(get, set, hf::Vec3{1.15f, 1.15f, 1.15f}, 0.1f).SetEase(hf::Ease::OutCirc))
                  .Append(tweens.To(get, set, hf::Vec3::One(), 0.1f).SetEase(hf::Ease::InCirc))
                  .SetAutoKill(false)
                  .SetLink(image->gameObject().handle());
        seq.Pause();  // built to be replayed, not played now
    }
}

void CurrencyDisplay::OnDestroy() {
    seq.Kill();
    restore_.Kill();
}

void CurrencyDisplay::Pulse() {
    seq.Restart();
}

void CurrencyDisplay::Write(float amount) {
    if (textField) textField->text = Evaluate(amount);
}

void CurrencyDisplay::BringForward(float time) {
    hf::Canvas* canvas = parentCanvas.get();
    if (!canvas) return;
    if (restore_.IsActive()) {
        // With an order of 5, the first call stores 5 and sets 1000; reading the order again here
        // would store 1000 and leave the canvas raised for good.
        restore_.Kill();  // keep the order remembered by the first, still pending call
    } else {
        restoreOrder_ = canvas->sortingOrder;
    }
    canvas->sortingOrder = kForwardSortingOrder;
    restore_ = engine()
                   .tweens()
                   .DelayedCall(time,
                                [this] {
                                    if (parentCanvas) parentCanvas->sortingOrder = restoreOrder_;
                                })
                   .SetLink(handle());
}

hf::Vec3 CurrencyDisplay::GetIconPosition() const {
    const hf::GameObject& go = icon() ? icon()->gameObject() : gameObject();
    // Climbs past nested canvases, since only a root overlay canvas decides that the rectangle is
    // given in screen pixels.
    for (const hf::Transform* t = &go.transform(); t; t = t->parent()) {
        auto* c = t->gameObject().GetComponent<hf::Canvas>();
        if (c && c->isRootCanvas() && c->renderMode == hf::RenderMode::ScreenSpaceOverlay) {
            hf::Vec2 centre = hf::RectTransform::ScreenRectOf(go).center();
            return {centre.x, centre.y, 0};
        }
    }
    return go.transform().position();
}
