/*
 * Runs one flight as a chain of tweens: Fly starts the growth and the scatter leg, whose
 * completion calls FlyHome, whose completion calls Arrive. Arrive credits the share if it is owed,
 * pulses the counter and hands the object back to the pool. The position lives in the transform in
 * screen pixels and is copied to the UI rectangle at each step.
 */
#include "game/economy/CurrencyPiece.h"

#include <cmath>
#include <cstdio>

#include "game/framework/AudioManager.h"
#include "game/framework/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/services/Haptics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void CurrencyPiece::Start() {
    audioManager = &AudioManager::Instance();
}

void CurrencyPiece::Fly(hf::Vec3 scatter, hf::Vec3 target, double shownValue, bool hasInterval,
                        float interval) {
    if (hf::Text* text = field()) {
        char buf[48];
        // Adding 0.0 turns a negative zero into a plain one: -0.3 rounds to -0, which would
        // otherwise print as "-0".
        std::snprintf(buf, sizeof buf, "%.0f", std::round(shownValue) + 0.0);
        text->text = buf;
    }
    // Drawn once and used by both tweens below, so growth and scatter start together even when the
    // delay is random.
    float delay = !hasInterval ? 0.0f : interval > 0 ? interval : engine().random().Range(0.0f, 1.0f);

    // A reused piece may still hold tweens from an earlier flight, which would fight the new ones
    // over scale and position.
    Stop();
    SetScreenPosition(transform().position());  // the pool placed it at the source
    // Kept in a member because the second leg starts later, from a callback that captures only
    // this.
    target_ = target;
    // Plain tweens chained by their completion rather than one sequence: a sequence allocates its
    // timeline, and a payout must not allocate once the pool is warm. Captures stay one pointer.
    auto& tw = engine().tweens();
    // Growth takes 0.25 s, so the piece has its full size halfway through the 0.5 s scatter leg.
    grow_ = tw.To([this] { return transform().localScale(); },
                  [this](hf::Vec3 s) { transform().SetLocalScale(s); }, scale, 0.25f)
                .SetDelay(delay)
                .SetLink(gameObject().handle());
    sequence = tw.To([this] { return ScreenPosition(); }, [this](hf::Vec3 p) { SetScreenPosition(p); },
                     scatter, 0.5f)
                   .SetEase(hf::Ease::OutCirc)
                   .SetDelay(delay)
                   .SetLink(gameObject().handle())
                   .OnComplete([this] { FlyHome(); });
}

void CurrencyPiece::FlyHome() {
    sequence = engine()
                   .tweens()
                   .To([this] { return ScreenPosition(); }, [this](hf::Vec3 p) { SetScreenPosition(p); },
                       target_, 0.5f)
                   .SetEase(hf::Ease::InCirc)
                   .SetLink(gameObject().handle())
                   .OnComplete([this] { Arrive(); });
}

void CurrencyPiece::Stop() {
    grow_.Kill();
    sequence.Kill();
}

void CurrencyPiece::Arrive() {
    if (credits_ && HasValue()) Credit();
    transform().SetLocalScale(hf::Vec3::Zero());  // a reused piece grows from nothing
    if (AudioManager* audio = audioManager.get()) audio->PlayAudio(audio->pickSound);
    PulseCounter();
    Platform::Haptic(hf::HapticKind::LightImpact);
    // Comes last, because once released the object belongs to the pool and may be handed out for
    // another flight.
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
    // Guards the divisions below; the rectangle then keeps its previous place.
    if (frame.scale.x == 0 || frame.scale.y == 0) return;
    // Undoes the parent's frame. With origin 100, scale 2 and p.x = 500, local x is 200; in a
    // parent 400 wide starting at 0 with anchorMin.x = 0.5, the anchor is also at 200, so
    // anchoredPosition.x becomes 0.
    hf::Vec2 local{(p.x - frame.origin.x) / frame.scale.x, (p.y - frame.origin.y) / frame.scale.y};
    hf::Vec2 anchor = frame.local.min() +
                      hf::Vec2{frame.local.width * rect->anchorMin.x, frame.local.height * rect->anchorMin.y};
    rect->anchoredPosition = local - anchor;
}
