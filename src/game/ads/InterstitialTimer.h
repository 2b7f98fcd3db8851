#pragma once
// Shows an interstitial every `interstitialTime` seconds of play (fixed steps, so scaled time),
// from the current level 2 and "IS_FirstLevel" on. Every earned rewarded video and every displayed
// interstitial postpones the next one by 10 s. Remote values: "HasTimedIS" 0 removes the timer at
// start; "TimedISCooldown" sets the period. The timer survives scene loads: one per launch.
#include "platform/core/Component.h"

class InterstitialTimer : public hf::Component {
public:
    static constexpr const char* kPlacement = "IS_TimedInterstitial";
    /// Seconds an advertisement just seen postpones the next timed one.
    static constexpr float kPostpone = 10;

    /// Seconds between timed interstitials; replaced from remote configuration at start.
    float interstitialTime = 120;
    /// Seconds since the last timed interstitial; negative after advertisements postponed it.
    float time = 0;

    void ShowInterstitial();
    void OnRewardedAdRewardReceived();
    void OnInterstitialAdImpression();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    bool subscribed() const { return rewardId_ != 0; }

private:
    int rewardId_ = 0;
    int impressionId_ = 0;
};
