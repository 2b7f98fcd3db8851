/*
 * Forwards the offer panels' readiness checks and video requests to the platform's ad service.
 */
#include "game/ads/RV.h"
#include "game/framework/Platform.h"

#include "platform/engine/Engine.h"
#include "platform/services/AdMediation.h"

bool RV::IsVideoReady(std::string_view placement) const {
    return Platform::IsRewardedReady(placement);
}

void RV::RequestVideo(std::string_view placement, std::function<void(bool success)> onResult) {
    hf::AdMediation* ads = Platform::Ads();
    if (!ads) {
        // This answer arrives before RequestVideo returns, so callers must set their waiting state
        // before the call.
        onResult(false);
        return;
    }
    hf::Ref<RV> self(this);
    ads->ShowRewarded(placement, [self, onResult = std::move(onResult)](bool success) {
        if (self) onResult(success);
    });
}
