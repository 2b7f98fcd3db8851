#pragma once
// An engine with the services game code touches, each kept where tests can look: recorded
// haptics and sounds, simulated ads (short videos) and remote values set by the test.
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

    RecordingHaptics* haptics = nullptr;
    RecordingAudioBackend* audio = nullptr;
    SimulatedAdMediation* ads = nullptr;
    JsonRemoteConfig* remote = nullptr;
};

}  // namespace hf::test
