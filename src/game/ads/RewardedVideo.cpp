/*
 * Wraps the ad service in a readiness check and a request that drops repeated answers and those
 * arriving after the owner is gone.
 */
#include "game/ads/RewardedVideo.h"
#include "game/framework/Platform.h"

#include <memory>

#include "platform/core/Component.h"
#include "platform/engine/Engine.h"
#include "platform/services/AdMediation.h"

namespace RewardedVideo {

bool IsReady(std::string_view placement) {
    return Platform::IsRewardedReady(placement);
}

void Request(hf::Component& owner, std::string_view placement, std::function<void(bool)> onResult) {
    hf::AdMediation* ads = Platform::Ads();
    if (!ads) {
        // This answer arrives before Request returns, so a caller must set up its own state before
        // calling.
        onResult(false);
        return;
    }
    auto answered = std::make_shared<bool>(false);
    hf::Ref<hf::Component> self(&owner);
    ads->ShowRewarded(placement, [self, answered, onResult = std::move(onResult)](bool success) {
        if (*answered || !self) return;
        *answered = true;
        onResult(success);
    });
}

}  // namespace RewardedVideo
