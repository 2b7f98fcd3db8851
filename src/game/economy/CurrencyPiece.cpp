#include "game/economy/CurrencyPiece.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/services/Haptics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void CurrencyPiece::Fly(hf::Vec3 scatter, hf::Vec3 target, double shownValue, bool hasInterval,
                        float interval) {
    if (hf::Text* text = field()) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.0f", std::round(shownValue) + 0.0);
        text->text = buf;
    }
    float delay = !hasInterval ? 0.0f : interval > 0 ? interval : engine().random().Range(0.0f, 1.0f);

    sequence.Kill();
    SetScreenPosition(transform().position());  // the pool placed it at the source
    auto& tw = engine().tweens();
    // Captures stay a single pointer so that no flight allocates.
    auto getScale = [this] { return transform().localScale(); };
    auto setScale = [this](hf::Vec3 s) { transform().SetLocalScale(s); };
    auto getPos = [this] { return ScreenPosition(); };
    auto setPos = [this](hf::Vec3 p) { SetScreenPosition(p); };
    sequence = tw.NewSequence();
    if (delay > 0) sequence.AppendInterval(delay);
    sequence.Append(tw.To(getScale, setScale, scale, 0.25f))
        .Join(tw.To(getPos, setPos, scatter, 0.5f).SetEase(hf::Ease::OutCirc))
        .Append(tw.To(getPos, setPos, target, 0.5f).SetEase(hf::Ease::InCirc))
        .AppendCallback([this] { Arrive(); })
        .SetLink(gameObject().handle());
}

void CurrencyPiece::Arrive() {
    if (HasValue()) Credit();
    transform().SetLocalScale(hf::Vec3::Zero());  // a reused piece grows from nothing
    // FIXME: play the audio manager's pickSound here once the audio manager exists.
    PulseCounter();
    if (auto& haptics = engine().services().haptics) haptics->LightImpact();
    engine().pool().Release(gameObject());
}

hf::Vec3 CurrencyPiece::ScreenPosition() const {
    return transform().position();
}

void CurrencyPiece::SetScreenPosition(hf::Vec3 p) {
    transform().SetPosition(p);
    // The layout ignores the transform's position: place the rectangle's pivot on the point.
    auto* rect = gameObject().GetComponent<hf::RectTransform>();
    hf::Transform* parent = transform().parent();
    if (!rect || !parent) return;
    hf::UIFrame frame = hf::RectTransform::FrameOf(parent->gameObject());
    if (frame.scale.x == 0 || frame.scale.y == 0) return;
    hf::Vec2 local{(p.x - frame.origin.x) / frame.scale.x, (p.y - frame.origin.y) / frame.scale.y};
    hf::Vec2 anchor = frame.local.min() +
                      hf::Vec2{frame.local.width * rect->anchorMin.x, frame.local.height * rect->anchorMin.y};
    rect->anchoredPosition = local - anchor;
}
