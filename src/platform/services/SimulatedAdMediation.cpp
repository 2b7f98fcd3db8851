/*
 * Simulates ads one at a time, with the settings deciding their readiness, length and outcome. A
 * show request either fills the single running slot or queues a refusal, and its callback is
 * called from Update in both cases. Update answers the refusals first, then advances the running
 * ad and passes it to Finish once it is closed or its time is up. Two tables tie setting names to
 * fields, and option parsing, loading and saving all go through them.
 */
#include "platform/services/SimulatedAdMediation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace hf {
namespace {

// The error text in ParseSimulatedAdOption spells this limit out, so change both together.
constexpr float kMaxSeconds = 600;

struct BoolField {
    const char* name;
    bool SimulatedAdSettings::*field;
};
struct TimeField {
    const char* name;
    float SimulatedAdSettings::*field;
};
// These names are both the accepted option names and the ends of the store keys, so renaming one
// leaves values already saved under the old key unread.
constexpr BoolField kBools[] = {{"rewardedReady", &SimulatedAdSettings::rewardedReady},
                                {"interstitialReady", &SimulatedAdSettings::interstitialReady},
                                {"rewardedSucceeds", &SimulatedAdSettings::rewardedSucceeds}};
constexpr TimeField kTimes[] = {{"videoSeconds", &SimulatedAdSettings::videoSeconds},
                                {"interstitialSeconds", &SimulatedAdSettings::interstitialSeconds},
                                {"interstitialSkipSeconds", &SimulatedAdSettings::interstitialSkipSeconds}};
constexpr std::string_view kStorePrefix = "SimulatedAds.";

std::string StoreKey(const char* name) { return std::string(kStorePrefix) + name; }

// Rejects NaN, infinities, negatives and anything above the limit; the fallback is returned
// without being checked.
float ValidTime(float seconds, float fallback) {
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxSeconds ? seconds : fallback;
}

}  // namespace

bool ParseSimulatedAdOption(std::string_view text, SimulatedAdSettings& settings, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "ad setting \"" + std::string(text) + "\": " + why;
        return false;
    };
    // Splits at the first '=', so "videoSeconds=2=3" has the value "2=3", which the number check
    // then refuses.
    auto eq = text.find('=');
    if (eq == std::string_view::npos) return fail("expected NAME=VALUE");
    std::string_view name = text.substr(0, eq), value = text.substr(eq + 1);
    for (const auto& f : kBools) {
        if (name != f.name) continue;
        if (value == "1" || value == "true") settings.*f.field = true;
        else if (value == "0" || value == "false") settings.*f.field = false;
        else return fail("expected 1, 0, true or false");
        return true;
    }
    for (const auto& f : kTimes) {
        if (name != f.name) continue;
        float seconds = 0;
        // from_chars stops at the first character it cannot use, so the end must be compared too:
        // "2.5s" parses as 2.5 but stops at the "s" and is refused. It also accepts "nan" and
        // "inf", hence the finite check.
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        if (value.empty() || ec != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) ||
            seconds < 0 || seconds > kMaxSeconds)
            return fail("expected a number of seconds from 0 to 600");
        settings.*f.field = seconds;
        return true;
    }
    return fail("unknown setting (known: rewardedReady, interstitialReady, rewardedSucceeds, videoSeconds, "
                "interstitialSeconds, interstitialSkipSeconds)");
}

// Stored values win over the settings passed in, field by field. A stored time outside the valid
// range leaves the passed one in place; the -1 given to GetFloat is itself out of range, so it can
// never become a setting.
SimulatedAdMediation::SimulatedAdMediation(SimulatedAdSettings settings, PreferenceStore* store)
    : settings_(settings), store_(store) {
    if (!store_) return;
    for (const auto& f : kBools)
        if (store_->HasKey(StoreKey(f.name))) settings_.*f.field = store_->GetInt(StoreKey(f.name)) != 0;
    for (const auto& f : kTimes)
        if (store_->HasKey(StoreKey(f.name)))
            settings_.*f.field = ValidTime(store_->GetFloat(StoreKey(f.name), -1), settings_.*f.field);
}

// An invalid time becomes the field's built-in default, not its previous value: an
// interstitialSeconds of -5 turns into 2.
void SimulatedAdMediation::SetSettings(const SimulatedAdSettings& settings) {
    settings_ = settings;
    for (const auto& f : kTimes) settings_.*f.field = ValidTime(settings_.*f.field, SimulatedAdSettings{}.*f.field);
}

void SimulatedAdMediation::SaveSettings() {
    if (!store_) return;
    for (const auto& f : kBools) store_->SetInt(StoreKey(f.name), settings_.*f.field ? 1 : 0);
    for (const auto& f : kTimes) store_->SetFloat(StoreKey(f.name), settings_.*f.field);
}

// An ad closed early still occupies the slot until the next Update, so neither kind is ready
// before then. The placement plays no part.
bool SimulatedAdMediation::IsRewardedReady(std::string_view) const {
    return settings_.rewardedReady && !running_;
}

bool SimulatedAdMediation::IsInterstitialReady(std::string_view) const {
    return settings_.interstitialReady && !running_;
}

// A refused request keeps its callback, which gets false from Update rather than from inside this
// call. An accepted one copies length and outcome into the running ad, which shields it from later
// SetSettings calls.
void SimulatedAdMediation::ShowRewarded(std::string_view placement, RewardedCallback onDone) {
    if (!IsRewardedReady(placement)) {
        Log::Info("Ads: rewarded video " + std::string(placement) + " is not ready");
        refusals_.push_back({std::move(onDone), {}});
        return;
    }
    Log::Info("Ads: rewarded video " + std::string(placement) + " shown");
    running_ = Running{.kind = AdKind::Rewarded,
                       .placement = std::string(placement),
                       .length = settings_.videoSeconds,
                       .succeeds = settings_.rewardedSucceeds,
                       .onRewarded = std::move(onDone)};
}

void SimulatedAdMediation::ShowInterstitial(std::string_view placement, InterstitialCallback onDone) {
    if (!IsInterstitialReady(placement)) {
        Log::Info("Ads: interstitial " + std::string(placement) + " is not ready");
        refusals_.push_back({{}, std::move(onDone)});
        return;
    }
    Log::Info("Ads: interstitial " + std::string(placement) + " shown");
    running_ = Running{.kind = AdKind::Interstitial,
                       .placement = std::string(placement),
                       .length = settings_.interstitialSeconds,
                       .onInterstitial = std::move(onDone)};
}

std::optional<OnScreenAd> SimulatedAdMediation::onScreen() const {
    if (!running_ || running_->closed) return std::nullopt;
    const Running& ad = *running_;
    // The skip time is read from the current settings, not copied at the start. With the defaults,
    // a 2-second interstitial becomes closable at 1 second, with 1 second remaining.
    bool canClose = ad.kind == AdKind::Rewarded || ad.elapsed >= settings_.interstitialSkipSeconds;
    return OnScreenAd{ad.kind, ad.placement, float(std::max(0.0, ad.length - ad.elapsed)), canClose};
}

// Only marks the ad; its callback waits for the next Update. The mark is set before the signal, so
// handlers already find nothing on screen and a second call returns false.
bool SimulatedAdMediation::CloseEarly() {
    auto shown = onScreen();
    if (!shown || !shown->canClose) return false;
    running_->closed = true;
    closedEarly.Emit();
    return true;
}

void SimulatedAdMediation::Update(float unscaledDt) {
    // Answers asked for from inside these callbacks wait for the next frame.
    auto refusals = std::exchange(refusals_, {});
    for (auto& r : refusals) {
        if (r.onRewarded) r.onRewarded(false);
        if (r.onInterstitial) r.onInterstitial(false);
    }
    if (!running_) return;
    // Checked before the closing test, so an interstitial closed before its first Update is still
    // announced, once.
    if (running_->kind == AdKind::Interstitial && !running_->announced) {
        running_->announced = true;
        interstitialDisplayed.Emit(running_->placement);
    }
    // A negative delta counts as zero, so elapsed time never runs backwards.
    running_->elapsed += std::max(0.0f, unscaledDt);
    if (running_->closed || running_->elapsed >= running_->length) {
        // The slot is freed before Finish runs, so a callback can start the next ad at once.
        // Clearing it afterwards would refuse that request, as the old ad would still count as
        // running.
        Running ad = std::move(*running_);
        running_.reset();
        Finish(std::move(ad));
    }
}

// An interstitial reports true even when closed early, while a rewarded video needs both a
// successful outcome and a full viewing. The reward signal fires before the requester's callback,
// so its handlers have run by the time the caller hears of success.
void SimulatedAdMediation::Finish(Running ad) {
    if (ad.kind == AdKind::Interstitial) {
        Log::Info("Ads: interstitial " + ad.placement + (ad.closed ? " closed early" : " finished"));
        if (ad.onInterstitial) ad.onInterstitial(true);
        return;
    }
    bool success = ad.succeeds && !ad.closed;
    Log::Info("Ads: rewarded video " + ad.placement + (success ? " rewarded" : ad.closed ? " closed early" : " failed"));
    if (success) rewardGranted.Emit(ad.placement);
    if (ad.onRewarded) ad.onRewarded(success);
}

}  // namespace hf
