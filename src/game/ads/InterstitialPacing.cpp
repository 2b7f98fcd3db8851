#include "game/ads/InterstitialPacing.h"

#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/services/AdMediation.h"
#include "platform/services/RemoteConfig.h"

namespace InterstitialPacing {

int RemoteInt(std::string_view key) {
    auto* remote = hf::Engine::Current().services().remoteConfig.get();
    return remote ? remote->GetInt(key, 0) : 0;
}

bool CountDecline(std::string_view placement) {
    if (SaveData::CurrentLevel() < RemoteInt("IS_FirstLevel")) return false;
    auto* ads = hf::Engine::Current().services().ads.get();
    if (SaveData::AdFrequency() >= RemoteInt("IS_Frequency") && ads && ads->IsInterstitialReady(placement)) {
        ads->ShowInterstitial(placement);
        SaveData::SetAdFrequency(0);
        return true;
    }
    SaveData::SetAdFrequency(SaveData::AdFrequency() + 1);
    return false;
}

void ResetOnRewarded() {
    if (RemoteInt("IS_ResetFreqOnRewarded") == 1) SaveData::SetAdFrequency(0);
}

}  // namespace InterstitialPacing
