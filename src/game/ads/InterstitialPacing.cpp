/*
 * Keeps the saved decline counter that decides when a declined offer leads to an interstitial.
 */
#include "game/ads/InterstitialPacing.h"

#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/services/AdMediation.h"
#include "platform/services/RemoteConfig.h"

namespace InterstitialPacing {

bool CountDecline(std::string_view placement) {
    if (SaveData::CurrentLevel() < Platform::RemoteInt("IS_FirstLevel")) return false;
    auto* ads = Platform::Ads();
    // With a frequency of 3, three declines count up and the fourth shows. If none is ready then,
    // the counter keeps growing and the next decline that finds one ready shows it.
    if (SaveData::AdFrequency() >= Platform::RemoteInt("IS_Frequency") && ads &&
        ads->IsInterstitialReady(placement)) {
        ads->ShowInterstitial(placement);
        SaveData::SetAdFrequency(0);
        return true;
    }
    SaveData::SetAdFrequency(SaveData::AdFrequency() + 1);
    return false;
}

void ResetOnRewarded() {
    if (Platform::RemoteInt("IS_ResetFreqOnRewarded") == 1) SaveData::SetAdFrequency(0);
}

}  // namespace InterstitialPacing
