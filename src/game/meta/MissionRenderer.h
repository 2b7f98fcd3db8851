#pragma once
// One row of the mission list: description, reward, a progress bar and text, and a completion
// panel that carries the claim control.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class MissionSO;

class MissionRenderer : public hf::Component {
public:
    /// The mission shown; nullptr hides the row.
    MissionSO* data = nullptr;
    hf::Ref<hf::Text> descriptionText;
    hf::Ref<hf::Text> rewardText;
    hf::Ref<hf::Text> progressText;
    hf::Ref<hf::Slider> progressSlider;
    /// Shown exactly while the mission is completed.
    hf::Ref<hf::GameObject> completionPanel;
    hf::Ref<hf::Button> claimButton;
    /// Fired 0.5 s of real time after a claim.
    hf::Signal<> OnClaimed;

    /// Seconds of real time between a claim and OnClaimed.
    static constexpr float kClaimedDelay = 0.5f;

    void Render();
    /// Asks the mission manager to pay the shown mission, then fires OnClaimed after the delay.
    void Claim();
};
