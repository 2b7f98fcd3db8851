#pragma once
// The active quest on screen: description, progress bar with "current / goal", reward, and
// "COMPLETED" with a pulse once the goal is reached. Pays the plain reward on "QuestNotMultiplied".
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace hf {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace hf
class Quest;

class QuestPanel : public hf::Component {
public:
    hf::Ref<hf::Text> questText;
    hf::Ref<hf::Slider> slider;
    /// Carries a ScaleAnimation: the pulse of "COMPLETED".
    hf::Ref<hf::Text> sliderText;
    hf::Ref<hf::Image> sliderFillImage;
    hf::Ref<hf::Text> rewardText;
    hf::Color completedColor = hf::Color::Rgb(0xFFC83D);
    /// Where the reward coins leave from (a UI element).
    hf::Ref<hf::RectTransform> coinTransform;

    /// Pieces of a plain reward.
    static constexpr int kRewardPieces = 5;
    static constexpr float kScatter = 250;

    void Render();
    void QuestStarted(Quest* quest);
    void OnProgress(Quest* quest);
    void CompletedQuest(Quest* quest);
    /// Pays `quest`'s reward (credited at once, inside the caller's transaction).
    void QuestNotMultiplied(Quest* quest);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowProgress(const Quest& quest);
    void SetPulse(bool on);

    /// The fill's own colour, taken before the first completion recolours it.
    std::optional<hf::Color> fillColor_;
};
