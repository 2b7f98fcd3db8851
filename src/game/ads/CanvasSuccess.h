#pragma once
// The level-success screen: the level's reward (money and resource by level band, more money on a
// boss level) with a multiplier bar whose arrow sweeps back and forth over coloured areas. Claiming
// stops the arrow and plays the "RV_WheelOfFortune" video: success pays the reward times the area's
// multiplier, anything else the plain reward. Declining pays the plain reward. Two seconds after
// the payout the wheel panel gives way to the progress panel.
//
// The reward is paid once per showing, however often the buttons are pressed or the video answers.
// It is credited and committed at the moment of the payout, with the frequency reset that an earned
// video brings, in one storage transaction; the flying pieces only show it.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace hf {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace hf

class CanvasSuccess : public hf::Component {
public:
    static constexpr const char* kPlacement = "RV_WheelOfFortune";
    /// Local x the arrow sweeps to from its configured start.
    static constexpr float kSweepEndX = 450;
    static constexpr int kPieces = 10;
    static constexpr float kScatter = 15;
    /// Unscaled seconds from the payout to the progress panel.
    static constexpr float kProgressDelay = 2;

    struct MultiplierArea {
        hf::Color disabledColor = hf::Color::Rgb(0xB0A79C);
        hf::Color activeColor = hf::Color::Rgb(0xF2B705);
        int multiplier = 1;
        hf::Ref<hf::Image> image;
        /// The arrow's local x range the area covers, both ends included.
        float minX = 0, maxX = 0;
    };

    hf::Ref<hf::GameObject> moneyParent;
    hf::Ref<hf::GameObject> resourcesParent;
    hf::Ref<hf::Text> moneyText;
    hf::Ref<hf::Text> resourcesText;
    int rewardedMoneyAmount = 100;
    int rewardedResourcesAmount = 100;
    int multiplier = 2;
    hf::Ref<hf::Button> claimButton;
    hf::Ref<hf::Button> noThanksButton;
    hf::Ref<hf::RectTransform> multiplierArrow;
    std::vector<MultiplierArea> multiplierAreas;
    hf::Tween multiplierArrowTween;
    float multiplierArrowLapTime = 0.75f;
    float noThanksButtonDelay = 1;
    hf::Tween noThanksButtonTween;
    bool isBossLevel = false;
    hf::Ref<hf::GameObject> wheelOfFortunePanel;
    hf::Ref<hf::GameObject> progressPanel;

    /// Money and resource of the level band: {money, boss money, resource}.
    struct Reward {
        int money, resource;
    };
    static Reward RewardFor(int level, bool boss);

    void ClaimButtonClicked();
    void NoThanksButtonClicked();
    void OnRewarded(bool success);
    void Init();
    /// The first area, in list order, under the arrow; nullptr when none.
    const MultiplierArea* GetCurrentArea() const;

    /// Whether this showing has paid (the texts then show what was paid).
    bool Paid() const { return paid_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSweep();
    void ShowAmounts(int factor);
    void StopTweens();

    enum class Phase { Sweeping, WaitingForVideo, Paid };
    Phase phase_ = Phase::Sweeping;
    bool paid_ = false;
    std::optional<float> arrowStartX_;
    int previousArea_ = -1;
    hf::Tween reveal_, toProgress_;
};
