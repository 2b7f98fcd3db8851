/*
 * Plays a looping tap or drag by working out each frame's pose from the time since the gesture
 * began. The public animation calls all end in Begin, which stores both endpoints in screen pixels
 * and shows the first frame at once; Update then picks the sprite and, for a drag, the position.
 * PlaceAt turns screen pixels into the parent's units.
 */
#include "game/tutorial/TutorialHand.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ZarnokGame::TutorialSystem {
namespace {

/// Frame of the hand's parent, where its anchored position lives; the screen when it has none.
hf::UIFrame ParentFrame(const hf::GameObject& go) {
    if (hf::Transform* parent = go.transform().parent()) return hf::RectTransform::FrameOf(parent->gameObject());
    return {};
}

}  // namespace

void TutorialHand::OnEnable() {
    if (!handImage) handImage = gameObject().GetComponentInChildren<hf::Image>(true);
}

void TutorialHand::OnDestroy() { gesture_ = Gesture::None; }

hf::Vec2 TutorialHand::FingertipOffsetPixels() const {
    hf::UIFrame f = ParentFrame(gameObject());
    return {kFingertipOffset.x * f.scale.x, kFingertipOffset.y * f.scale.y};
}

hf::Vec2 TutorialHand::ScreenPosition() const { return hf::RectTransform::FrameOf(gameObject()).origin; }

hf::Vec2 TutorialHand::ScreenOfLocal(hf::Vec2 local) const {
    hf::UIFrame f = ParentFrame(gameObject());
    // Local points count from the centre of the parent's rectangle, so {0, 0} lands mid-parent
    // wherever its origin lies.
    return f.Map(f.local.center() + local);
}

void TutorialHand::PlaceAt(hf::Vec2 screen) {
    auto* rect = GetComponent<hf::RectTransform>();
    if (!rect) {
        rect = gameObject().AddComponent<hf::RectTransform>();
        rect->sizeDelta = {0, 0};
    }
    hf::UIFrame f = ParentFrame(gameObject());
    hf::Vec2 centre = f.Map(f.local.center());
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    // Pixels from the parent's centre divided by its scale give canvas units: 200 pixels at scale
    // 2 is 100. A zero scale yields 0 instead of a division by zero.
    rect->anchoredPosition = {f.scale.x != 0 ? (screen.x - centre.x) / f.scale.x : 0,
                              f.scale.y != 0 ? (screen.y - centre.y) / f.scale.y : 0};
}

void TutorialHand::SetSprite(const std::string& sprite) {
    if (hf::Image* image = handImage.get()) image->sprite = sprite;
}

void TutorialHand::Begin(Gesture g, hf::Vec2 from, hf::Vec2 to) {
    // A new gesture replaces the running one from its first beat.
    gesture_ = g;
    from_ = from;
    to_ = to;
    startedAt_ = engine().time().unscaledTime;
    // Matches no sprite index, so the Update below sets the picture even if the last gesture ended
    // on the same one.
    shownSprite_ = -1;
    PlaceAt(from);
    Update();
}

void TutorialHand::ClickAnimation(hf::Vec2 pos) { Begin(Gesture::Click, ScreenOfLocal(pos), ScreenOfLocal(pos)); }

void TutorialHand::ClickAnimationPos(hf::Vec2 screen) { Begin(Gesture::Click, screen, screen); }

void TutorialHand::DragAnimation(hf::Vec2 fromScreen, hf::Vec2 toScreen) { Begin(Gesture::Drag, fromScreen, toScreen); }

void TutorialHand::Update() {
    if (gesture_ == Gesture::None) return;
    const double elapsed = engine().time().unscaledTime - startedAt_;
    int sprite = 0;
    if (gesture_ == Gesture::Click) {
        sprite = std::fmod(elapsed, double(kClickPeriod)) >= kPressDelay ? 1 : 0;
    } else {
        const float phase = float(std::fmod(elapsed, double(kDragPeriod)));
        const float moveEnd = kPressDelay + kDragMove;
        // t runs from 0 to 1 between 0.2 and 0.7 s: at phase 0.45 it is 0.5, halfway. The finger
        // stays pressed until 0.9 s, so it lifts after arriving.
        float t = phase <= kPressDelay ? 0 : phase >= moveEnd ? 1 : (phase - kPressDelay) / kDragMove;
        PlaceAt(from_ + (to_ - from_) * t);
        sprite = phase >= kPressDelay && phase < moveEnd + kPressDelay ? 1 : 0;
    }
    if (sprite == shownSprite_) return;
    shownSprite_ = sprite;
    if (size_t(sprite) < fingerSprites.size()) SetSprite(fingerSprites[size_t(sprite)]);
}

}  // namespace ZarnokGame::TutorialSystem
