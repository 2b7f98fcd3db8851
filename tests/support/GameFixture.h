#pragma once
// An engine with the services game code touches, each kept where tests can look: recorded
// haptics and sounds, simulated ads (short videos) and remote values set by the test; and the
// offers and missions that game code reports to.
#include <algorithm>
#include <memory>
#include <string>

#include "game/meta/MissionManager.h"
#include "game/meta/OfferManager.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/physics/Layers.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/services/SimulatedAdMediation.h"
#include "support/EngineFixture.h"

namespace hf::test {

class GameFixture : public EngineFixture {
protected:
    static SimulatedAdSettings QuickAds() {
        SimulatedAdSettings s;
        s.videoSeconds = 0.5f;
        return s;
    }

    explicit GameFixture(SimulatedAdSettings adSettings = QuickAds()) {
        auto& s = engine->services();
        auto h = std::make_unique<RecordingHaptics>();
        haptics = h.get();
        s.haptics = std::move(h);
        auto a = std::make_unique<SimulatedAdMediation>(adSettings);
        ads = a.get();
        s.ads = std::move(a);
        auto r = std::make_unique<JsonRemoteConfig>();
        remote = r.get();
        s.remoteConfig = std::move(r);
        auto b = std::make_unique<RecordingAudioBackend>();
        audio = b.get();
        s.audio = std::move(b);
    }
    // Layer names are process-wide: the next test starts from none.
    ~GameFixture() override { Layers::Reset(); }

    /// Whether a rewarded video is ready and earns its reward, and whether an interstitial is ready.
    void SetAds(bool rewardedReady, bool rewardedSucceeds = true, bool interstitialReady = true) {
        SimulatedAdSettings s = ads->settings();
        s.rewardedReady = rewardedReady;
        s.rewardedSucceeds = rewardedSucceeds;
        s.interstitialReady = interstitialReady;
        ads->SetSettings(s);
    }

    /// An offer asset registered with the scene's offer manager (times in seconds).
    OfferSO* Offer(const std::string& key, float cooldown = 30, float offerTime = 0) {
        auto o = std::make_unique<OfferSO>();
        o->key = key;
        o->name = key;
        o->cooldown = cooldown;
        o->offerTime = offerTime;
        OfferSO* raw = engine->assets().Add(std::move(o));
        OfferManager::Instance().offers.push_back(raw);
        return raw;
    }

    /// A mission of `trigger` with a goal out of reach, made active in the scene's mission manager.
    MissionSO* ActiveMission(const std::string& trigger) {
        auto m = std::make_unique<MissionSO>();
        m->Key = trigger + "Mission";
        m->TriggerKey = trigger;
        m->Goal = 100000;
        MissionSO* raw = engine->assets().Add(std::move(m));
        MissionManager::Instance().activeMissions.push_back(raw);
        return raw;
    }

    /// How many times the clip `name` was heard.
    int Heard(const std::string& name) const {
        const auto& clips = audio->AudibleClips();
        return int(std::count(clips.begin(), clips.end(), name));
    }

    RecordingHaptics* haptics = nullptr;
    RecordingAudioBackend* audio = nullptr;
    SimulatedAdMediation* ads = nullptr;
    JsonRemoteConfig* remote = nullptr;
};

}  // namespace hf::test
