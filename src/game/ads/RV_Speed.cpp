/*
 * Shows the offer's value as a multiplier and, on a click, plays a video whose success starts the
 * usage count and then the boost.
 */
#include "game/ads/RV_Speed.h"

#include "game/board/Speeder.h"
#include "game/meta/OfferSO.h"
#include "platform/ui/Text.h"

void RV_Speed::Start() {
    if (hf::Text* t = multiplierText.get()) t->text = "x" + (speedOffer ? speedOffer->value : std::string());
}

void RV_Speed::OnClick() {
    if (InUse() || !IsVideoReady(kPlacement)) return;
    hf::Ref<RV_Speed> self(this);
    Watch(kPlacement, [self](bool success) {
        RV_Speed* rv = self.get();
        // The answer comes later than the click, so the panel's existence and its use are checked
        // again here.
        if (!success || !rv || rv->InUse()) return;
        rv->StartUsageCounter();
        if (OfferSO* offer = rv->speedOffer)
            Speeder::Instance().ActivateBoostMode(float(offer->IntValue()), offer->useTime);
    });
}
