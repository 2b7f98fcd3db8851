#include "game/ads/RV.h"

#include "platform/engine/Engine.h"
#include "platform/services/AdMediation.h"

bool RV::IsVideoReady(std::string_view placement) const {
    const hf::AdMediation* ads = engine().services().ads.get();
    return ads && ads->IsRewardedReady(placement);
}

void RV::RequestVideo(std::string_view placement, std::function<void(bool success)> onResult) {
    hf::AdMediation* ads = engine().services().ads.get();
    if (!ads) {
        onResult(false);
        return;
    }
    hf::Ref<RV> self(this);
    ads->ShowRewarded(placement, [self, onResult = std::move(onResult)](bool success) {
        if (self) onResult(success);
    });
}
