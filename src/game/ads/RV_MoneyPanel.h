#pragma once
// The claim of a completed quest: "QuestMultiplier" shows the panel over the quest screen; the
// video ("RV_ProgressionStepMultiplier") pays twice the quest's reward, a declined or failed video
// the plain reward (through "QuestNotMultiplied"), and either way the chain moves on. A claim is
// taken only while its quest is the active, complete one, so it cannot be paid twice.
#include "game/ads/RV.h"
#include "platform/core/Object.h"

namespace hf {
class Button;
}
class Quest;

class RV_MoneyPanel : public RV {
public:
    hf::Ref<hf::Button> claimButton;
    /// The quest of the last "QuestCompleted" (or the pending claim found when shown).
    Quest* quest = nullptr;

    static constexpr int kRewardPieces = 10;
    static constexpr float kScatter = 250;

    /// The watch button.
    void OnClick() override;
    /// The plain-claim button.
    void OnRejectReward();
    bool waiting() const { return waiting_; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnQuestCompleted(Quest* completed);
    void OnQuestMultiplier();
    void Result(bool success);
    /// The quest the claim is for, when it is still the active, complete quest.
    Quest* Claimable() const;

    bool waiting_ = false;
};
