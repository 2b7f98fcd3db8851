#pragma once
// The ad mediation service: rewarded videos and interstitials by placement name.
//
// Every answer arrives on the main thread from Update (a later frame), never from inside the call
// that asked, so a caller may change its own state after asking and before the answer.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace hf {

enum class AdKind { Rewarded, Interstitial };

/// What a front end draws while an advertisement covers the screen.
struct OnScreenAd {
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    float secondsLeft = 0;  ///< unscaled seconds until the advertisement ends by itself
    bool canClose = false;  ///< a close button may be offered (closing a rewarded video forfeits it)
};

class AdMediation {
public:
    /// `success`: the reward was earned. Called exactly once per ShowRewarded.
    using RewardedCallback = std::function<void(bool success)>;
    /// `displayed`: the interstitial was shown and has been dismissed; false when none could be shown.
    using InterstitialCallback = std::function<void(bool displayed)>;

    virtual ~AdMediation() = default;

    virtual bool IsRewardedReady(std::string_view placement) const = 0;
    /// Plays a rewarded video. Asked while none is ready or another advertisement is on screen, the
    /// answer is false (on a later frame, like every answer).
    virtual void ShowRewarded(std::string_view placement, RewardedCallback onDone) = 0;
    virtual bool IsInterstitialReady(std::string_view placement) const = 0;
    virtual void ShowInterstitial(std::string_view placement, InterstitialCallback onDone = {}) = 0;

    /// The advertisement on screen, if any.
    virtual std::optional<OnScreenAd> onScreen() const = 0;
    /// The player closes the advertisement on screen. Returns false when nothing is on screen or it
    /// cannot be closed yet. A rewarded video closed this way fails.
    virtual bool CloseEarly() = 0;

    /// Advances running advertisements and delivers answers. Called once per frame by the frame
    /// driver (Services::Update), never by game code. `unscaledDt` in seconds.
    virtual void Update(float unscaledDt) = 0;

    /// A rewarded video earned its reward (placement name); fires just before its callback.
    Signal<const std::string&> rewardGranted;
    /// The player closed the advertisement on screen (CloseEarly answered true).
    Signal<> closedEarly;
    /// An interstitial appeared on screen (placement name).
    Signal<const std::string&> interstitialDisplayed;
};

}  // namespace hf
