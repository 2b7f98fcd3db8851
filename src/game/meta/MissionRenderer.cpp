/*
 * Fills one mission row from the mission in `data` and passes a claim on to the mission manager.
 * Render copies the mission's state into whichever widgets are set, and Claim pays by key, then
 * emits OnClaimed after a delay so that listeners can redraw.
 */
#include "game/meta/MissionRenderer.h"
#include "game/framework/Platform.h"

#include <algorithm>
#include <string>

#include "game/meta/MissionManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/DeviceInfo.h"
#include "platform/tween/Tween.h"

void MissionRenderer::Render() {
    gameObject().SetActive(data != nullptr);
    if (!data) return;
    if (descriptionText) {
        const bool turkish = Platform::IsTurkish() && !data->DescriptionTr.empty();
        descriptionText->text = turkish ? data->DescriptionTr : data->Description;
    }
    if (rewardText) rewardText->text = std::to_string(data->Reward);
    if (progressSlider) {
        // The bar runs in mission units: Goal 5 with Progress 3 gives 3 of 5, and Progress 18 is
        // cut to 5.
        progressSlider->SetMaxValue(float(data->Goal));
        progressSlider->SetValue(float(std::min(data->Progress, data->Goal)));
    }
    if (progressText)
        // Counting goes on past the goal; the row shows the goal reached, never "18 / 5".
        progressText->text = std::to_string(std::min(data->Progress, data->Goal)) + " / " + std::to_string(data->Goal);
    if (completionPanel) completionPanel->SetActive(data->Completed);
    // Each render re-arms the button that Claim switched off.
    if (claimButton) claimButton->interactable = true;
}

void MissionRenderer::Claim() {
    if (!data) return;
    if (claimButton) claimButton->interactable = false;  // one claim per tap
    MissionManager::Instance().ClaimMissionReward(data->Key);
    // The callback holds a raw `this`, hence the link to this component's handle.
    engine()
        .tweens()
        .DelayedCall(
            kClaimedDelay, [this] { OnClaimed.Emit(); }, true)
        .SetLink(handle());
}
