#pragma once
// The spin screen: a spin (only when the timer allows one, recorded at once) turns the wheel on by 12
// to 24 segments to the centre of a segment along an authored curve; the segment under the pointer is the prize,
// claimed plainly or three times over after the video "RV_DailySpin3x". A prize is paid once,
// whichever claim comes first, and committed with the claim. The prize is decided and stored with
// the spent spin, so a prize not yet claimed when the game stops waits on the wheel when the screen
// starts again.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Curve.h"

namespace hf {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace hf
class AudioManager;
class DailySpinTimer;
class SpinSegment;

class CanvasDailySpin : public hf::Component {
public:
    /// Turned about its local z axis; its children are laid out around it by the angle.
    hf::Ref<hf::RectTransform> wheel;
    hf::Ref<hf::GameObject> popup;
    hf::Ref<hf::Text> popupText;
    hf::Ref<hf::Image> popupImage;
    hf::Curve spinCurve = hf::Curve::EaseInOut01();
    float spinDuration = 3;  ///< seconds
    hf::Ref<hf::Button> claimButton;
    hf::Ref<hf::Button> rewardedClaimButton;
    /// In wheel order: segment i covers wheel angles [i·w, (i+1)·w), w = 360 / count.
    std::vector<hf::Ref<SpinSegment>> spinSegments;
    hf::Ref<DailySpinTimer> timer;
    /// Distance of the segments' centres from the wheel's, canvas units.
    float segmentRadius = 300;
    bool isSpinning = false;
    hf::Ref<SpinSegment> currentSegment;
    hf::Ref<AudioManager> audioManager;

    static constexpr int kMinTurns = 12, kMaxTurns = 24;
    static constexpr int kPrizePieces = 10;
    static constexpr float kScatter = 250;
    static constexpr float kSoundDelay = 0.6f;
    /// 1 + the index of the segment won and not yet claimed; 0 when none.
    static constexpr const char* kPrizeKey = "SpinPrize";

    void Spin();
    void OnClaimClick();
    void OnRewardedClaimClick();
    void OnSpinComplete();
    void OnRewarded(bool success);

    /// The wheel's turn in degrees, [0, 360).
    float WheelAngle() const;
    /// Index of the segment under the pointer at wheel angle `degrees` among `count`.
    static int SegmentAt(float degrees, int count);
    bool prizePending() const { return prizePending_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetAngle(float degrees);
    void Pay(int multiplier);
    void LayOut();
    void ShowPrize(int index);
    /// The stored unclaimed prize's segment index, or -1.
    int StoredPrize() const;

    float angle_ = 0;
    bool prizePending_ = false;
    bool waitingForVideo_ = false;
};
