#include "game/meta/MissionRenderer.h"

#include <string>

#include "game/meta/MissionManager.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"

void MissionRenderer::Render() {
    gameObject().SetActive(data != nullptr);
    if (!data) return;
    if (descriptionText) descriptionText->text = data->Description;
    if (rewardText) rewardText->text = std::to_string(data->Reward);
    if (progressSlider) {
        progressSlider->SetMaxValue(float(data->Goal));
        progressSlider->SetValue(float(data->Progress));
    }
    if (progressText)
        progressText->text = std::to_string(data->Progress) + " / " + std::to_string(data->Goal);
    if (completionPanel) completionPanel->SetActive(data->Completed);
}

void MissionRenderer::Claim() {
    if (!data) return;
    MissionManager::Instance().ClaimMissionReward(data->Key);
    engine()
        .tweens()
        .DelayedCall(
            kClaimedDelay, [this] { OnClaimed.Emit(); }, true)
        .SetLink(handle());
}
