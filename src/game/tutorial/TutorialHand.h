#pragma once
// The animated pointing hand of the tutorial: a picture of a hand on an overlay canvas that taps a
// point or drags from one point to another, looping until the hand is destroyed. The hand sits up
// and to the right of the point it shows (its picture's fingertip is down-left of its pivot), so
// steps place it at the target's screen point plus kFingertipOffset.
//
// Gestures, in unscaled seconds: a tap waits 0.2, presses (sprite 1), waits 0.2, lifts (sprite 0);
// a drag waits 0.2 at `from`, presses, moves to `to` over 0.5, waits 0.2, lifts, stays 0.25
// (1.15 s a repetition) and starts again at `from`.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace hf {
class Image;
class RectTransform;
}  // namespace hf

namespace ZarnokGame::TutorialSystem {

class TutorialHand final : public hf::Component {
public:
    enum class Gesture { None, Click, Drag };

    static constexpr float kPressDelay = 0.2f;
    static constexpr float kDragMove = 0.5f;
    static constexpr float kDragStay = 0.25f;
    static constexpr float kClickPeriod = 2 * kPressDelay;
    static constexpr float kDragPeriod = 2 * kPressDelay + kDragMove + kDragStay;
    /// Canvas units from the point shown to the hand's pivot.
    static constexpr hf::Vec2 kFingertipOffset{100, 175};

    /// Index 0 the finger lifted, 1 the finger pressed.
    std::vector<std::string> fingerSprites{"", ""};
    /// The picture the sprites go on; found among the children when enabled, if unset.
    hf::Ref<hf::Image> handImage;

    /// A tap with the hand's pivot at `pos`, canvas units from the centre of the hand's parent.
    void ClickAnimation(hf::Vec2 pos);
    /// A tap with the hand's pivot at a screen point (pixels, bottom-left origin).
    void ClickAnimationPos(hf::Vec2 screen);
    /// A drag of the hand's pivot between two screen points.
    void DragAnimation(hf::Vec2 fromScreen, hf::Vec2 toScreen);
    void SetSprite(const std::string& sprite);

    /// Screen pixels of kFingertipOffset on the hand's canvas.
    hf::Vec2 FingertipOffsetPixels() const;
    /// What the hand is showing, for a player following it: the gesture and, in screen pixels,
    /// where the finger presses and (for a drag) where it lets go.
    Gesture gesture() const { return gesture_; }
    hf::Vec2 PressPoint() const { return from_ - FingertipOffsetPixels(); }
    hf::Vec2 ReleasePoint() const { return (gesture_ == Gesture::Drag ? to_ : from_) - FingertipOffsetPixels(); }
    /// Screen pixels of the hand's pivot now.
    hf::Vec2 ScreenPosition() const;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Begin(Gesture g, hf::Vec2 from, hf::Vec2 to);
    void PlaceAt(hf::Vec2 screen);
    hf::Vec2 ScreenOfLocal(hf::Vec2 local) const;

    Gesture gesture_ = Gesture::None;
    hf::Vec2 from_{}, to_{};
    double startedAt_ = 0;
    int shownSprite_ = -1;
};

}  // namespace ZarnokGame::TutorialSystem
