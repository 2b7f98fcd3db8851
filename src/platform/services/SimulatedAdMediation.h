#pragma once
// Desktop ad mediation: no network, a short simulated "video" whose outcome the settings choose,
// so tests, the bot and a developer can pick success or failure.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AdMediation.h"

namespace hf {

class PreferenceStore;

struct SimulatedAdSettings {
    bool rewardedReady = true;
    bool interstitialReady = true;
    /// Whether a rewarded video watched to its end earns the reward (false: it fails at the end).
    bool rewardedSucceeds = true;
    float videoSeconds = 3.0f;         ///< length of a rewarded video, unscaled seconds, >= 0
    float interstitialSeconds = 2.0f;  ///< length of an interstitial, unscaled seconds, >= 0
    float interstitialSkipSeconds = 1.0f;  ///< an interstitial can be closed after this long
};

/// Applies one "NAME=VALUE" setting (the names are the fields above; booleans take 1/0/true/false,
/// times a number of seconds from 0 to 600). Returns false and sets `error` when the text is not
/// understood; `settings` is then unchanged.
bool ParseSimulatedAdOption(std::string_view text, SimulatedAdSettings& settings, std::string* error);

class SimulatedAdMediation final : public AdMediation {
public:
    /// With a store, the settings last kept by SaveSettings are loaded (a developer's choice made in
    /// a debugging view survives restarts). The store must outlive this object.
    explicit SimulatedAdMediation(SimulatedAdSettings settings = {}, PreferenceStore* store = nullptr);

    bool IsRewardedReady(std::string_view placement) const override;
    void ShowRewarded(std::string_view placement, RewardedCallback onDone) override;
    bool IsInterstitialReady(std::string_view placement) const override;
    void ShowInterstitial(std::string_view placement, InterstitialCallback onDone = {}) override;
    std::optional<OnScreenAd> onScreen() const override;
    bool CloseEarly() override;
    void Update(float unscaledDt) override;

    const SimulatedAdSettings& settings() const { return settings_; }
    /// Takes effect for the next request; a video already on screen keeps its length and outcome.
    void SetSettings(const SimulatedAdSettings& settings);
    /// Keeps the current settings in the store given at construction (no store: nothing happens).
    void SaveSettings();

private:
    struct Running {
        AdKind kind = AdKind::Rewarded;
        std::string placement{};
        double elapsed = 0;
        double length = 0;
        bool succeeds = true;
        bool closed = false;  // closed early: ends at the next Update, as a failure for a video
        RewardedCallback onRewarded = nullptr;
        InterstitialCallback onInterstitial = nullptr;
        bool announced = false;  // interstitialDisplayed has fired
    };
    struct Refusal {
        RewardedCallback onRewarded;
        InterstitialCallback onInterstitial;
    };
    void Finish(Running ad);

    SimulatedAdSettings settings_;
    PreferenceStore* store_;
    std::optional<Running> running_;
    std::vector<Refusal> refusals_;
};

}  // namespace hf
