/*
 * Runs a label's flight as tweens that play side by side: one for position, one for scale and up
 * to two for colour. MoveAnim takes the anchored position only if both label and target have a
 * RectTransform, else the world position. tweens_ holds the current flight, so that a new call or
 * OnDestroy can stop it.
 */
#include "game/ui/LevelTextAnim.h"

#include "platform/engine/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"

namespace {
/// The anchored position that puts `rect`'s pivot on the screen point `screen`.
hf::Vec2 AnchoredPositionAt(const hf::RectTransform& rect, hf::Vec2 screen) {
    hf::UIFrame own = hf::RectTransform::FrameOf(rect.gameObject());
    hf::Vec2 parentScale{1, 1};
    if (hf::Transform* parent = rect.transform().parent()) parentScale = hf::RectTransform::FrameOf(parent->gameObject()).scale;
    // A parent scaled to 0 on an axis leaves that coordinate as it is instead of dividing by zero.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    // The offset is in screen units and anchoredPosition in the parent's: 100 across at parent
    // scale 2 adds 50.
    return rect.anchoredPosition +
           hf::Vec2{safeDiv(screen.x - own.origin.x, parentScale.x), safeDiv(screen.y - own.origin.y, parentScale.y)};
}
}  // namespace

void LevelTextAnim::MoveAnim() {
    hf::GameObject* goal = target.get();
    if (!goal) return;
    // Without this, the tweens of an earlier call would go on writing the same position, scale and
    // colours.
    for (auto& t : tweens_) t.Kill();
    tweens_.clear();
    auto& engine = this->engine();

    auto* rect = GetComponent<hf::RectTransform>();
    if (rect && goal->GetComponent<hf::RectTransform>()) {
        hf::Vec2 end = AnchoredPositionAt(*rect, hf::RectTransform::FrameOf(*goal).origin);
        tweens_.push_back(engine.tweens().To(&rect->anchoredPosition, end, kMoveTime).SetLink(rect->handle()));
    } else {
        tweens_.push_back(hf::MoveTo(transform(), goal->transform().position(), kMoveTime));
    }
    tweens_.push_back(hf::ScaleTo(transform(), hf::Vec3::One(), kMoveTime));
    if (hf::Image* image = bg.get()) tweens_.push_back(ColorTo(*image));
    if (hf::Text* text = textField.get()) tweens_.push_back(ColorTo(*text));
}

hf::Tween LevelTextAnim::ColorTo(hf::Graphic& graphic) {
    return engine().tweens().To(&graphic.color, targetColor, kMoveTime).SetLink(graphic.handle());
}

void LevelTextAnim::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
}
