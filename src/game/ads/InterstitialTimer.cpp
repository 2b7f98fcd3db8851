/*
 * Adds up fixed-step time until the period is reached, then asks for an interstitial, while
 * signals from the ad service push the clock back. Start settles the period and subscribes;
 * OnDestroy ends the subscriptions.
 */
#include "game/ads/InterstitialTimer.h"

#include <string>

#include "game/ads/InterstitialPacing.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AdMediation.h"

void InterstitialTimer::Start() {
    if (Platform::RemoteInt("HasTimedIS") == 0) {
        engine().Destroy(this);
        return;
    }
    // A period of 0 would show one every step: keep the default rather than flood the player.
    if (int period = Platform::RemoteInt("TimedISCooldown"); period > 0) {
        interstitialTime = float(period);
    } else {
        hf::Log::Info("InterstitialTimer: remote \"TimedISCooldown\" is " + std::to_string(period) +
                      ", not a number of seconds; keeping " + std::to_string(int(interstitialTime)) + " s.");
    }
    // Detached first, so the object kept across scene loads does not hang under a parent.
    transform().SetParent(nullptr);
    engine().DontDestroyOnLoad(&gameObject());
    if (auto* ads = Platform::Ads()) {
        hf::Ref<InterstitialTimer> self(this);
        rewardId_ = ads->rewardGranted.Connect([self](const std::string&) {
            if (self) self->OnRewardedAdRewardReceived();
        });
        impressionId_ = ads->interstitialDisplayed.Connect([self](const std::string&) {
            if (self) self->OnInterstitialAdImpression();
        });
    }
}

void InterstitialTimer::OnDestroy() {
    auto* ads = Platform::Ads();
    // A zero rewardId_ means Start never subscribed, as when the remote switch removed the timer.
    if (!ads || !rewardId_) return;
    ads->rewardGranted.Disconnect(rewardId_);
    ads->interstitialDisplayed.Disconnect(impressionId_);
    rewardId_ = impressionId_ = 0;
}

// At 50 s of a 120 s period this goes back to 40, leaving 80 s to wait.
void InterstitialTimer::OnRewardedAdRewardReceived() { time -= kPostpone; }

void InterstitialTimer::OnInterstitialAdImpression() { time -= kPostpone; }

void InterstitialTimer::FixedUpdate() {
    time += engine().time().fixedDeltaTime;
    if (time < interstitialTime) return;
    // Reset before showing, so a display signal raised during the call still leaves the clock at
    // -10. A period skipped for a low level also starts over in full.
    time = 0;
    ShowInterstitial();
}

void InterstitialTimer::ShowInterstitial() {
    const int level = SaveData::CurrentLevel();
    if (level < 2 || level < Platform::RemoteInt("IS_FirstLevel")) return;
    if (auto* ads = Platform::Ads()) ads->ShowInterstitial(kPlacement);
}
